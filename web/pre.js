// Glue between the page and the program, run inside the program's module before it starts.
// - The saved record and preferences live in IndexedDB, mounted at /data and read in before main;
//   the program asks for a flush after every finished write (Module.gobblerFlushData).
// - A few URL parameters become command-line options (?level=12&autoplay), and ?input-script=TEXT
//   becomes a script file for --input-script, so tests and links can start the game as they need.
// - The game's log goes to the console: errors as errors, other stderr lines as warnings.
// - Module.gobblerStats counts frames and the time spent in them; Module.gobblerReadData reads a
//   file of the data folder. The browser test reads both; they are handy in the console too.

var gobblerDataFolder = '/data';
var gobblerOptions = ['level', 'seed', 'autoplay', 'dev'];

Module['arguments'] = Module['arguments'] || [];
Module['preRun'] = Module['preRun'] || [];

Module['print'] = function (text) { console.log(text); };
Module['printErr'] = function (text) {
  if (/^(error|gobbler): /.test(text)) console.error(text); else console.warn(text);
};

var gobblerParams = new URLSearchParams(location.search);
gobblerOptions.forEach(function (name) {
  if (!gobblerParams.has(name)) return;
  Module['arguments'].push('--' + name);
  if (gobblerParams.get(name) !== '') Module['arguments'].push(gobblerParams.get(name));
});
if (gobblerParams.has('input-script')) Module['arguments'].push('--input-script', '/input-script.txt');

Module['preRun'].push(function () {
  if (gobblerParams.has('input-script')) FS.writeFile('/input-script.txt', gobblerParams.get('input-script'));
  FS.mkdir(gobblerDataFolder);
  FS.mount(IDBFS, {}, gobblerDataFolder);
  addRunDependency('gobbler-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('gobbler: cannot read the saved data from IndexedDB: ' + error);
    removeRunDependency('gobbler-data');
  });
});

// One flush at a time: a write during a flush asks for one more when it ends.
var gobblerFlushing = false;
var gobblerFlushAgain = false;
Module['gobblerFlushData'] = function () {
  if (gobblerFlushing) { gobblerFlushAgain = true; return; }
  gobblerFlushing = true;
  FS.syncfs(false, function (error) {
    if (error) console.error('gobbler: cannot write the saved data to IndexedDB: ' + error);
    gobblerFlushing = false;
    Module['gobblerFlushed'] = (Module['gobblerFlushed'] || 0) + 1;
    if (gobblerFlushAgain) { gobblerFlushAgain = false; Module['gobblerFlushData'](); }
  });
};

Module['gobblerStats'] = { frames: 0, firstFrameAt: 0, busyMilliseconds: 0 };
var gobblerFrameStart = 0;
Module['preMainLoop'] = function () { gobblerFrameStart = performance.now(); };
Module['postMainLoop'] = function () {
  var stats = Module['gobblerStats'];
  var now = performance.now();
  stats.frames++;
  stats.busyMilliseconds += now - gobblerFrameStart;
  if (!stats.firstFrameAt) stats.firstFrameAt = now;  // milliseconds since the navigation began
};

Module['gobblerReadData'] = function (name) {
  var path = gobblerDataFolder + '/' + name;
  return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : null;
};
