// The program's fsync in the page: a file of a folder that the page keeps
// (a mount whose type has syncfs) is on disk once the page has stored it in
// the browser's storage, and fsync waits for that, as a disk's does; where
// the page cannot store it, fsync fails with EIO, so that a save the page
// cannot keep is never reported as kept. (The runtime's own fsync of this
// version loses the error on its way back to the program.) A call that the
// page makes into the program while the program sleeps (the page going away
// or hidden) cannot wait: its files are taken and stored after it returns,
// and it hears only of storage known to be lost.
mergeInto(LibraryManager.library, {
  fd_sync__sig: 'ii',
  fd_sync__deps: ['$FS'],
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    var type = stream.node.mount.type;
    if (!type.syncfs) return 0;
    // A program asleep (its state saved, not being brought back) is not the
    // caller: the page is.
    if (Asyncify.currData && Asyncify.state === Asyncify.State.Normal) {
      return type.syncNow() ? 0 : {{{ cDefine('EIO') }}};
    }
    return Asyncify.handleSleep(function(wakeUp) {
      type.syncfs(stream.node.mount, false, function(err) {
        wakeUp(err ? {{{ cDefine('EIO') }}} : 0);
      });
    });
  },
});
