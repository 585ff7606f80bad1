// The browser side of the game, linked into tolmking.js ahead of the program (--pre-js).
//
// - The saved game: /save is kept in IndexedDB (IDBFS). It is read before main() runs, and after
//   every commit of the store (src/platform/store/PrefStore.cpp calls tolmStore.committed), and
//   after each of its snapshots (the backups beside it) is made or moved along, it is written
//   back: one sync at a time, commits during a sync coalesced into the next one. IDBFS
//   writes every changed file in one IndexedDB transaction, and the store file only changes
//   between SQLite transactions, so IndexedDB holds a whole save, old or new.
//   A page that is left (closed, reloaded) may be gone before the last sync ends, so a save that
//   has not reached IndexedDB is also copied into localStorage at once (synchronous) when the page
//   is hidden; the next start takes whichever copy is newer. Without IndexedDB (some private
//   modes) localStorage holds the save after every commit.
// - Audio starts at the first touch, key or click, as browsers require, and stops while the page
//   is hidden.
// - A hidden or left page pauses the game (its pause notification saves) and its main loop.
// - Links open in a new tab that gets no handle on this one.
// - The browser keeps its own keys (reload, zoom, developer tools).
(function () {
  var SAVE_DIR = '/save';
  var GEN_FILE = SAVE_DIR + '/tolmking.gen';  // counts commits: which copy is newer
  var COPY_KEY = 'tolmking.save';              // localStorage: {gen, files: {name: base64}}
  var ENOENT = 44;                             // emscripten's errno for a missing file

  function log(text) { console.log('web: ' + text); }
  function warn(text) { console.warn('web: ' + text); }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  var store = {
    indexedDB: false,  // /save came from IndexedDB and syncs back to it
    gen: 0,            // commits so far (across visits)
    savedGen: 0,       // the newest commit known to be in IndexedDB
    running: false,
    pending: false,
    syncs: 0,
    errors: 0,
    retries: 0,        // writes made again because a file vanished while they ran
    stamp: 0,          // the last modification time given to a file, ms
    restoredCopy: false,

    // A commit reached a file of /save (the store, or a snapshot of it made or moved along).
    committed: function (path) {
      this.gen += 1;
      // IDBFS tells a changed file by its modification time in whole milliseconds, so two
      // commits within one millisecond could look like one: every commit gets a later time.
      var now = Math.max(Date.now(), this.stamp + 1);
      this.stamp = now;
      try {
        FS.writeFile(GEN_FILE, String(this.gen));
        FS.utime(GEN_FILE, now, now);
        // A file that was moved away is a change as well: the sync removes it.
        if (FS.analyzePath(path).exists) FS.utime(path, now, now);
      } catch (e) {
        warn('store: cannot mark the commit: ' + e);
      }
      if (this.indexedDB) this.sync();
      else this.keepCopy();
    },

    sync: function () {
      if (this.running) {
        this.pending = true;
        return;
      }
      this.running = true;
      this.pending = false;
      var gen = this.gen, self = this;
      FS.syncfs(false, function (err) {
        self.running = false;
        if (err && err.errno === ENOENT) {
          // A file listed when the write began was gone when IDBFS came to read it (a snapshot
          // moved along meanwhile): the write is made again from the folder as it is now.
          self.retries += 1;
          self.pending = true;
        } else if (err) {
          self.errors += 1;
          warn('store: saving to IndexedDB failed: ' + err);
        } else {
          self.syncs += 1;
          self.savedGen = Math.max(self.savedGen, gen);
          if (self.savedGen >= self.gen) self.dropCopy();
        }
        if (self.pending) self.sync();
      });
    },

    idle: function () { return !this.running && !this.pending; },
    saved: function () { return this.idle() && (!this.indexedDB || this.savedGen >= this.gen); },

    // Every file of /save into localStorage, in one item: written whole or not at all.
    keepCopy: function () {
      if (this.indexedDB && this.savedGen >= this.gen) return;
      try {
        var files = {};
        FS.readdir(SAVE_DIR).forEach(function (name) {
          var path = SAVE_DIR + '/' + name;
          if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode)) return;
          files[name] = toBase64(FS.readFile(path));
        });
        localStorage.setItem(COPY_KEY, JSON.stringify({ gen: this.gen, files: files }));
      } catch (e) {
        warn('store: cannot keep a copy in localStorage: ' + e);
      }
    },
    dropCopy: function () {
      try { localStorage.removeItem(COPY_KEY); } catch (e) { /* nothing kept */ }
    },

    readGen: function () {
      try { return Number(FS.readFile(GEN_FILE, { encoding: 'utf8' })) || 0; } catch (e) { return 0; }
    },

    // After IndexedDB was read: a newer copy from localStorage replaces the whole folder.
    takeNewerCopy: function () {
      var copy = null;
      try { copy = JSON.parse(localStorage.getItem(COPY_KEY) || 'null'); } catch (e) { copy = null; }
      this.gen = this.savedGen = this.readGen();
      if (!copy || !copy.files || !(copy.gen > this.gen)) {
        if (copy) this.dropCopy();
        return;
      }
      FS.readdir(SAVE_DIR).forEach(function (name) {
        var path = SAVE_DIR + '/' + name;
        if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) FS.unlink(path);
      });
      Object.keys(copy.files).forEach(function (name) {
        if (name.indexOf('/') < 0) FS.writeFile(SAVE_DIR + '/' + name, fromBase64(copy.files[name]));
      });
      this.gen = copy.gen;
      this.restoredCopy = true;
      log('store: took the save kept in localStorage (commit ' + copy.gen + ')');
    },

    // preRun: /save is filled before main() opens the store.
    load: function () {
      var self = this;
      FS.mkdir(SAVE_DIR);
      var idb = false;
      try {
        idb = typeof indexedDB !== 'undefined' && !!indexedDB;
        if (idb) FS.mount(IDBFS, {}, SAVE_DIR);
      } catch (e) {
        idb = false;
      }
      if (!idb) {
        warn('store: no IndexedDB; the save is kept in localStorage');
        this.takeNewerCopy();
        return;
      }
      addRunDependency('tolm-store');
      FS.syncfs(true, function (err) {
        if (err) warn('store: IndexedDB cannot be read (' + err + '); the save is kept in localStorage');
        self.indexedDB = !err;
        try {
          self.takeNewerCopy();
        } catch (e) {
          warn('store: the copy in localStorage cannot be read: ' + e);
        }
        log('store: ready (' + (self.indexedDB ? 'IndexedDB' : 'localStorage') + ', commit ' + self.gen + ')');
        removeRunDependency('tolm-store');
        if (self.restoredCopy && self.indexedDB) self.sync();
      });
    },
  };
  Module['tolmStore'] = store;

  // ---- the clipboard (src/platform/app/Clipboard.cpp) ----
  // The browser's clipboard is asynchronous and may refuse (no secure page, no permission), so
  // the game's text also stays within reach: a copy the browser refuses shows the text selected,
  // to copy by hand; a paste shows a field to paste into while the browser is asked, and what
  // arrives is typed into the game's text field.
  var korean = /^ko/i.test(navigator.language || '');
  var clip = {
    box: null,
    area: null,
    mode: '',
    copies: 0,    // texts the browser's clipboard took
    words: korean
      ? { copy: '이 코드를 복사하세요', paste: '여기에 코드를 붙여넣으세요', again: '복사', ok: '확인', close: '닫기' }
      : { copy: 'Copy this code', paste: 'Paste the code here', again: 'Copy', ok: 'OK', close: 'Close' },

    // Copies by the page's selection, which works without the asynchronous clipboard.
    copyBySelection: function (area) {
      try {
        area.focus();
        area.select();
        area.setSelectionRange(0, area.value.length);
        return document.execCommand('copy');
      } catch (e) {
        return false;
      }
    },
    copy: function (text) {
      var self = this;
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).then(function () {
          self.copies += 1;
          log('clipboard: copied ' + text.length + ' characters');
        }, function (e) {
          warn('clipboard: the browser refused the copy (' + e + '); the text is shown to copy');
          self.show('copy', text);
        });
        return 1;
      }
      var area = document.createElement('textarea');
      area.value = text;
      area.style.cssText = 'position:fixed;left:0;top:0;opacity:0';
      document.body.appendChild(area);
      var copied = this.copyBySelection(area);
      document.body.removeChild(area);
      if (copied) {
        this.copies += 1;
        log('clipboard: copied ' + text.length + ' characters');
        return 1;
      }
      warn('clipboard: no clipboard here; the text is shown to copy');
      this.show('copy', text);
      return 0;
    },
    // Nothing can be read at once: the paste box opens while the browser is asked, and what
    // arrives is typed (so the game hears "nothing yet" now).
    text: function () {
      var self = this;
      this.show('paste', '');
      if (navigator.clipboard && navigator.clipboard.readText) {
        navigator.clipboard.readText().then(function (read) {
          if (self.mode !== 'paste' || !read.trim()) return;
          self.hide();
          self.type(read.trim());
        }, function (e) {
          log('clipboard: the browser does not let the page read it (' + e + '); waiting for a paste');
        });
      }
      return '';
    },
    type: function (text) {
      if (!text || !Module['_tolm_web_type']) return;
      var size = lengthBytesUTF8(text) + 1, ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      Module['_tolm_web_type'](ptr);
      _free(ptr);
      log('clipboard: pasted ' + text.length + ' characters');
    },

    // The box over the game: the text to copy (selected), or the field to paste into.
    show: function (mode, text) {
      if (!this.box) this.make();
      this.mode = mode;
      this.box.className = mode;
      this.box.querySelector('.say').textContent = mode === 'copy' ? this.words.copy : this.words.paste;
      this.area.readOnly = mode === 'copy';
      this.area.value = text;
      this.box.style.display = '';
      this.area.focus();
      if (mode === 'copy') this.area.select();
    },
    hide: function () {
      if (!this.box) return;
      this.mode = '';
      this.box.style.display = 'none';
      this.area.blur();
      if (Module['canvas']) Module['canvas'].focus();
    },
    make: function () {
      var self = this, box = document.createElement('div');
      box.id = 'clip';
      box.innerHTML = '<div class="say"></div><textarea spellcheck="false" autocomplete="off"></textarea>' +
        '<div class="row"><button class="again"></button><button class="ok"></button><button class="close"></button></div>';
      var stage = document.getElementById('stage') || document.body;
      stage.appendChild(box);
      this.box = box;
      this.area = box.querySelector('textarea');
      box.querySelector('.again').textContent = this.words.again;
      box.querySelector('.ok').textContent = this.words.ok;
      box.querySelector('.close').textContent = this.words.close;
      box.querySelector('.again').addEventListener('click', function () {
        if (self.copyBySelection(self.area)) {
          self.copies += 1;
          log('clipboard: copied ' + self.area.value.length + ' characters');
          self.hide();
        }
      });
      box.querySelector('.ok').addEventListener('click', function () {
        var text = self.area.value.trim();
        self.hide();
        self.type(text);
      });
      box.querySelector('.close').addEventListener('click', function () { self.hide(); });
    },
    inBox: function (node) { return !!(this.box && node && this.box.contains(node)); },
  };
  Module['tolmClip'] = clip;
  // Ctrl+V (or a paste from the browser's menu) on the game: typed into its text field.
  document.addEventListener('paste', function (e) {
    if (clip.inBox(e.target)) return;
    var text = e.clipboardData ? e.clipboardData.getData('text') : '';
    if (!text.trim()) return;
    e.preventDefault();
    clip.type(text.trim());
  });

  // ---- audio ----
  var page = { hidden: false, audioAsked: false };
  function audioContexts() {
    var list = [];
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (c && c.audioCtx) list.push(c.audioCtx);
      }
    }
    return list;
  }
  function startAudio() {
    page.audioAsked = true;
    if (page.hidden) return;
    audioContexts().forEach(function (ctx) {
      if (ctx.state === 'suspended') ctx.resume();
    });
  }
  // Events that count as a user's gesture in the browsers (touchstart does not in Chrome).
  ['pointerup', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, startAudio, true);
  });

  // ---- the browser's own keys ----
  // SDL takes every key of the page while no text field takes typing, so that the game's
  // shortcuts (plain keys) do not also scroll or search; the browser keeps its own: reload (F5),
  // developer tools (F12) and anything with Ctrl, Alt or Cmd (zoom, reload, find, tabs).
  // Keys typed into the clipboard's box stay there.
  function browserKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || e.key === 'F5' || e.key === 'F12' || clip.inBox(e.target)) e.stopPropagation();
  }
  window.addEventListener('keydown', browserKey, true);
  window.addEventListener('keyup', browserKey, true);

  // ---- hidden and left pages ----
  function setHidden(hidden) {
    if (hidden === page.hidden) return;
    page.hidden = hidden;
    if (hidden) {
      audioContexts().forEach(function (ctx) { if (ctx.state === 'running') ctx.suspend(); });
    }
    if (Module['_tolm_web_set_hidden']) Module['_tolm_web_set_hidden'](hidden ? 1 : 0);
    if (hidden) store.keepCopy();  // after the game's own save on pausing
    else if (page.audioAsked) startAudio();
  }
  document.addEventListener('visibilitychange', function () { setHidden(document.hidden); });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) setHidden(document.hidden); });

  Module['tolmPage'] = {
    hidden: function () { return page.hidden; },
    // Called once the program runs: a page opened in the background starts paused.
    started: function () {
      if (!page.hidden && !document.hidden) return;
      page.hidden = true;
      Module['_tolm_web_set_hidden'](1);
    },
    // Web pages in a new tab; a mail address goes to the mail program and leaves the page as it is.
    openUrl: function (url) {
      if (/^mailto:/i.test(url)) {
        var link = document.createElement('a');
        link.href = url;
        link.click();
        return;
      }
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    // The state of each audio context ('suspended' until the first touch, then 'running').
    audio: function () { return audioContexts().map(function (ctx) { return ctx.state; }); },
    // The game quit (its exit or a reset): once the save is out, a touch starts it again.
    ended: function () {
      var text = korean ? '게임을 마쳤습니다. 다시 시작하려면 누르세요.'
                        : 'The game has ended. Tap to play again.';
      function show() {
        if (!store.idle()) return setTimeout(show, 50);
        var box = document.getElementById('loading'), status = document.getElementById('status');
        if (box && status) {
          box.className = 'ended';
          box.style.display = '';
          status.textContent = text;
        }
        log('ended');
        document.addEventListener('pointerup', function () { location.reload(); }, { once: true });
      }
      show();
    },
  };

  // Read-only questions to the running game (src/platform/app/WebMain.cpp): 'state',
  // 'text PATH', 'shown PATH', 'where PATH', 'count PATTERN', 'names PATTERN' (one '*' allowed).
  Module['tolmProbe'] = function (question) {
    if (!Module['calledRun'] || !Module['_tolm_web_probe']) return null;
    var size = lengthBytesUTF8(question) + 1, text = _malloc(size);
    stringToUTF8(question, text, size);
    var answer = UTF8ToString(Module['_tolm_web_probe'](text));
    _free(text);
    return JSON.parse(answer);
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () { store.load(); }]);
})();
