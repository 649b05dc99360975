// Inside the program's module, before its runtime, for the page and for
// node: the runtime writes each character of a setting as one byte, its low
// one, so a value goes into ENV as its UTF-8 bytes, a character each, and
// reaches the program as the bytes it was typed as (ZIRED_SCRIPT=台本.zs).
function web_set_env(vars) {
  var encoder = new TextEncoder();
  for (var name in vars) {
    var bytes = encoder.encode(String(vars[name]));
    var text = '';
    for (var i = 0; i < bytes.length; i++) text += String.fromCharCode(bytes[i]);
    ENV[name] = text;
  }
}
Module['zired_set_env'] = web_set_env;
