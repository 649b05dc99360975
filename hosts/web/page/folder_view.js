// The folder on the page: its files with a download link and a delete button
// each, the upload and "Restore the examples".
import * as folder from './folder.js';
import { download } from './download.js';

// The kinds of file the program reads.
const taken = /\.(ptn|mag|efs)$/i;

function show(list) {
  list.textContent = '';
  for (const name of folder.names()) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.textContent = name;
    a.href = '#';
    a.onclick = (e) => { e.preventDefault(); download(name, folder.bytesOf(name)); };
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = folder.bytesOf(name).length + ' B';
    const del = document.createElement('button');
    del.textContent = 'delete';
    del.onclick = () => { if (confirm('Delete ' + name + '?')) folder.remove(name); };
    li.append(a, size, del);
    list.append(li);
  }
}

export function attach(list, upload, examples, print) {
  folder.on('change', () => show(list));
  examples.onclick = () => folder.restoreExamples();
  upload.onchange = async (e) => {
    for (const file of e.target.files) {
      if (!taken.test(file.name)) { print('not taken: ' + file.name); continue; }
      await folder.write(file.name, new Uint8Array(await file.arrayBuffer()));
    }
    e.target.value = '';
  };
}
