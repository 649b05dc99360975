// The folder on the page: its files with a download link and a delete button
// each, the upload and "Restore the examples". What would replace a file of
// the folder asks first, and keeps the file it replaces as its backup.
import * as folder from './folder.js';
import { download } from './download.js';

// The kinds of file the program reads.
const taken = /\.(ptn|mag|efs)$/i;

// A line about the folder that the user should see there (work recovered
// from a session that ended unexpectedly), shown above its files.
let shownNotice = '';
let shownList = null;
export function notice(text) {
  shownNotice = text;
  if (shownList) show(shownList);
}

function show(list) {
  shownList = list;
  list.textContent = '';
  if (shownNotice) {
    const li = document.createElement('li');
    li.className = 'notice';
    li.textContent = shownNotice;
    list.append(li);
  }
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

// Names as a sentence lists them: "a, b and c".
const listed = (names) => (names.length > 1 ? names.slice(0, -1).join(', ') + ' and ' : '') + names[names.length - 1];

async function upload(files, print) {
  for (const file of files) {
    if (!taken.test(file.name)) { print('not taken: ' + file.name); continue; }
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (folder.replaces(file.name, bytes) && !confirm(file.name + ' is in the folder already. Replace it? ' +
        'The file there is kept as ' + folder.backupName(file.name) + '.')) {
      print('not replaced: ' + file.name);
      continue;
    }
    await folder.replace(file.name, bytes);
  }
}

async function restoreExamples() {
  const examples = await folder.examples();
  const changed = examples.filter(([name, bytes]) => folder.replaces(name, bytes)).map(([name]) => name);
  if (changed.length && !confirm('Restore the examples? They replace ' + listed(changed) + ', which ' +
      (changed.length > 1 ? 'are' : 'is') + ' kept as ' + listed(changed.map(folder.backupName)) + '.')) {
    return;
  }
  await Promise.all(examples.map(([name, bytes]) => folder.replace(name, bytes)));
}

export function attach(list, uploadButton, examplesButton, print) {
  folder.on('change', () => show(list));
  examplesButton.onclick = () => restoreExamples();
  uploadButton.onchange = async (e) => {
    await upload(e.target.files, print);
    e.target.value = '';
  };
}
