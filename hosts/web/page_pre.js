// Inside the program's module, before its runtime: the program goes on after
// a sleep of its host, and its end comes back from there as the runtime's
// ExitStatus, which is no error of the page.
function web_resume(wake_up) {
  try {
    wake_up();
  } catch (e) {
    if (!e || e.name !== 'ExitStatus') throw e;
  }
}
