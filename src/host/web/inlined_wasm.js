// The one-file page carries the program's WebAssembly in the page itself, as
// base64 in a data block (make_page.py): it is instantiated from those bytes,
// so nothing is fetched, not even a data: address, which the page's policy
// refuses. Served beside the page, the WebAssembly is the page's to load.
if (!Module['instantiateWasm'] && typeof document == 'object') {
  var inlinedWasm = document.getElementById('program-wasm');
  if (inlinedWasm) {
    Module['instantiateWasm'] = function (imports, receive) {
      var text = atob(inlinedWasm.textContent);
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      WebAssembly.instantiate(bytes, imports).then(function (result) {
        receive(result.instance, result.module);
      }, abort);
      return {};
    };
  }
}
