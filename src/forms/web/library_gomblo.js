// The page's side of the browser backend (page.h lists what C++ calls here): the windows as
// elements with a canvas, the controls as elements, painting at device pixels, timers, the
// message box, the bell, and every input reported to the exports of input.cpp. It shows and
// reports only: the layer decides what a press, a finger or a key does.

var LibraryGomblo = {
  $GW__deps: ['malloc'],
  $GW: {
    // Made in start(): emscripten writes this object out as data, which a Map does not survive.
    forms: null,     // handle -> window
    controls: null,  // handle -> control
    pictures: null,  // key -> canvas at device pixels
    order: [],       // shown windows, lowest first: keys go to the last
    paint: null,          // the window being repainted
    box: null,            // the open message box
    wakeUp: null,         // the suspended modal wait
    audio: null,
    keyBuffer: 0,
    started: false,
    ended: false,         // the program ended: nothing more reaches it
    screenWanted: false,  // the browser's full screen, asked for at the first gesture
    screenGranted: false, // granted once, or the child's F11: from then on F11 and Esc decide
    menuKept: false,
    firstPaint: false,
    KEYS_HELD: function(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); },
    ratio: function() { return window.devicePixelRatio || 1; },
    fontOf: function(px, bold, ratio) {
      return (bold ? 'bold ' : '') + (px * ratio) + 'px "Liberation Sans"';
    },
    measurer: null,
    measure: function() {
      if (!GW.measurer) GW.measurer = document.createElement('canvas').getContext('2d');
      return GW.measurer;
    },
    lineHeight: function(px, bold) {
      var ctx = GW.measure();
      ctx.font = GW.fontOf(px, bold, 1);
      var m = ctx.measureText('Hg');
      var ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
      // Liberation Sans's own ascent and descent where the browser does not say them.
      if (!(ascent > 0)) { ascent = px * 0.905; descent = px * 0.212; }
      return {ascent: ascent, height: Math.ceil(ascent + descent)};
    },
    // The text as lines: its own line breaks, then word wrap within `width` when asked.
    lines: function(ctx, text, wrap, width) {
      var out = [];
      text.split(/\r?\n/).forEach(function(paragraph) {
        if (!wrap) { out.push(paragraph); return; }
        var line = '';
        paragraph.split(' ').forEach(function(word) {
          var candidate = line ? line + ' ' + word : word;
          if (line && ctx.measureText(candidate).width > width) {
            out.push(line);
            line = word;
          } else {
            line = candidate;
          }
        });
        out.push(line);
      });
      return out;
    },
    colour: function(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); },
    // Every report to C++ goes through here: a failure shows the page's error message instead
    // of reaching the console as an uncaught error.
    call: function(name) {
      if (GW.ended) return 0;
      var args = Array.prototype.slice.call(arguments, 1);
      try {
        return Module['_' + name].apply(null, args);
      } catch (e) {
        if (Module['gombloFailed']) Module['gombloFailed'](e);
        return 0;
      }
    },
    at: function(win, e) {
      var r = win.client.getBoundingClientRect();
      return {x: Math.floor(e.clientX - r.left), y: Math.floor(e.clientY - r.top)};
    },
    top: function() { return GW.order.length ? GW.order[GW.order.length - 1] : null; },
    restack: function() {
      GW.order.forEach(function(win, i) { win.root.style.zIndex = String(10 + 2 * i); });
      var modal = null;
      GW.order.forEach(function(win) { if (win.modal) modal = win; });
      var backdrop = GW.backdrop;
      if (GW.box) {
        backdrop.style.zIndex = String(10 + 2 * GW.order.length);
        backdrop.hidden = false;
      } else if (modal) {
        backdrop.style.zIndex = String(Number(modal.root.style.zIndex) - 1);
        backdrop.hidden = false;
      } else {
        backdrop.hidden = true;
      }
      // What lies under a modal window or box is out of screen readers' reach too.
      GW.order.forEach(function(win) {
        var under = GW.box || (modal && Number(win.root.style.zIndex) < Number(modal.root.style.zIndex));
        if (under) win.root.setAttribute('aria-hidden', 'true'); else win.root.removeAttribute('aria-hidden');
      });
    },
    start: function() {
      if (GW.started) return;
      GW.started = true;
      GW.forms = new Map();
      GW.controls = new Map();
      GW.pictures = new Map();
      GW.keyBuffer = _malloc(64);
      GW.app = document.getElementById('app') || document.body;
      GW.backdrop = document.createElement('div');
      GW.backdrop.className = 'backdrop';
      GW.backdrop.hidden = true;
      GW.app.appendChild(GW.backdrop);
      // No browser gesture on the game: menus, selection, zoom and scrolling by touch.
      // A touch the browser already treats as its own is not cancelable: it says so in the
      // console if asked to.
      // Once the game has ended the page is a plain one again, its button tapped as any.
      var prevent = function(e) { if (e.cancelable && !GW.ended) e.preventDefault(); };
      // Chromium gives up the pointer capture for a context menu even when the page keeps the
      // menu from opening: nothing took the pointer then, and the capture is taken again.
      document.addEventListener('contextmenu', function(e) {
        prevent(e);
        GW.menuKept = true;
        setTimeout(function() { GW.menuKept = false; }, 0);
      });
      document.addEventListener('selectstart', prevent);
      document.addEventListener('dragstart', prevent);
      document.addEventListener('touchstart', prevent, {passive: false});
      document.addEventListener('touchmove', prevent, {passive: false});
      document.addEventListener('dblclick', prevent);
      // The browser moves no focus by itself: the layer decides it.
      document.addEventListener('mousedown', function(e) {
        if (!GW.ended && !(GW.box && GW.box.contains(e.target))) e.preventDefault();
      });
      document.addEventListener('pointerdown', GW.unlockAudio, true);
      document.addEventListener('keydown', GW.unlockAudio, true);
      document.addEventListener('keydown', GW.key, true);
      document.addEventListener('pointerdown', GW.askForScreen, true);
      document.addEventListener('pointerup', GW.askForScreen, true);
      document.addEventListener('fullscreenchange', GW.screenChanged);
      window.addEventListener('resize', function() { GW.call('gomblo_viewport'); });
    },
    unlockAudio: function() {
      try {
        if (!GW.audio) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (Context) GW.audio = new Context();
        }
        if (GW.audio && GW.audio.state === 'suspended') GW.audio.resume().catch(function() {});
      } catch (e) { GW.audio = null; }
    },
    keepsScreen: function() { return !!GW.call('gomblo_keeps_full_screen'); },
    // A browser grants full screen only during a gesture of the child's (a press, a lifted
    // finger, a key): a game started full screen asks at the first one; a locked game asks at
    // every one while it is not full screen, since the browser's own Esc, which no page can
    // catch, takes it out.
    askForScreen: function() {
      if (GW.ended || document.fullscreenElement) return;
      var root = document.documentElement;
      if (!root.requestFullscreen) return;
      if (!GW.keepsScreen() && (!GW.screenWanted || GW.screenGranted)) return;
      // Outside a gesture the browser would refuse, and say so in the console.
      if (navigator.userActivation && !navigator.userActivation.isActive) return;
      var asked = root.requestFullscreen();
      if (asked && asked.then) asked.then(function() { GW.screenGranted = true; }, function() {});
    },
    screenChanged: function() {
      // In full screen Chromium lets a page have Esc, and leaves only when it is held down: a
      // child's press of it stays in the game, a grown-up's long press still gets out.
      if (!document.fullscreenElement || !GW.keepsScreen()) return;
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']).catch(function() {});
    },
    key: function(e) {
      if (GW.ended) return;
      // A locked game keeps every key it can from the browser (Alt+Left, which goes back, among
      // them), a box open or not.
      var kept = GW.keepsScreen();
      if (kept) e.preventDefault();
      if (e.key === 'F11') {
        e.preventDefault();
        if (e.repeat) return;
        // A locked game's F11 leaves nothing; as any key, it asks for full screen back.
        if (kept) {
          GW.askForScreen();
          return;
        }
        // The child's own F11 settles full screen from now on, as on the desktop.
        GW.screenGranted = true;
        var done = function() {};
        if (document.fullscreenElement) {
          document.exitFullscreen().catch(done);
        } else if (document.documentElement.requestFullscreen) {
          document.documentElement.requestFullscreen().catch(done);
        }
        return;
      }
      GW.askForScreen();
      if (GW.box) {
        // The box's one button: Enter, Esc and Space press it; Tab stays on it.
        if (['Enter', 'Escape', ' ', 'Tab'].indexOf(e.key) >= 0) e.preventDefault();
        if (['Enter', 'Escape', ' '].indexOf(e.key) >= 0 && !e.repeat) GW.closeBox();
        return;
      }
      var win = GW.top();
      if (!win) return;
      stringToUTF8(e.key, GW.keyBuffer, 64);
      if (GW.call('gomblo_key', win.handle, GW.keyBuffer, GW.KEYS_HELD(e), e.repeat ? 1 : 0)) {
        e.preventDefault();
      }
    },
    controlOf: function(target) {
      var el = target && target.closest ? target.closest('[data-control]') : null;
      return el ? GW.controls.get(Number(el.dataset.control)) : null;
    },
    // A finger or a pen: every pointer event of theirs, as a touch.
    touch: function(win, e) {
      if (e.pointerType === 'mouse') return;
      var p = GW.at(win, e);
      win.keys = GW.KEYS_HELD(e);
      var phase = {pointerdown: 0, pointermove: 1, pointerup: 2}[e.type];
      if (phase === 1 && e.buttons === 0) return;  // a pen hovering
      GW.call('gomblo_touch', win.handle, e.pointerId, phase, win.keys, p.x, p.y);
    },
    // The mouse through its own events: one for each button that goes down or up, a second
    // button during a drag included, with the browser's own count of a double click.
    mouse: function(win, e) {
      var p = GW.at(win, e);
      win.last = p;
      win.keys = GW.KEYS_HELD(e);
      var held = e.buttons & 7;
      win.buttons = held;
      // A mouse the browser made of a touch: the layer drops it, the touch having been told.
      var madeOfTouch = e.sourceCapabilities && e.sourceCapabilities.firesTouchEvents ? 1 : 0;
      var control = win.captured ? null : GW.controlOf(e.target);
      if (e.type === 'mousemove') {
        if (!control) GW.call('gomblo_mouse', win.handle, 1, -1, win.keys, held, 0, p.x, p.y, madeOfTouch);
        return;
      }
      var down = e.type === 'mousedown';
      if (!down) win.lastButtonUp = false;
      if (control) {
        // The element handles its own press; the layer decides the focus.
        if (down && e.button === 0 && !madeOfTouch) GW.call('gomblo_control_pressed', control.handle);
        return;
      }
      GW.call('gomblo_mouse', win.handle, down ? 0 : 2, e.button, win.keys, held,
              down && e.detail === 2 ? 1 : 0, p.x, p.y, madeOfTouch);
    },
    newWindow: function(handle) {
      var root = document.createElement('div');
      root.className = 'window';
      root.hidden = true;
      // A window's caption bar, with its close box, over any window but the page's own.
      var caption = document.createElement('div');
      caption.className = 'caption';
      var title = document.createElement('span');
      title.id = 'caption-' + handle;
      caption.appendChild(title);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Chiudi');
      close.textContent = '\u00d7';
      close.addEventListener('click', function() { GW.call('gomblo_close', handle); });
      caption.appendChild(close);
      root.appendChild(caption);
      var client = document.createElement('div');
      client.className = 'client';
      client.tabIndex = -1;
      root.appendChild(client);
      var canvas = document.createElement('canvas');
      canvas.setAttribute('aria-hidden', 'true');
      client.appendChild(canvas);
      var texts = document.createElement('div');
      texts.className = 'painted';
      client.appendChild(texts);
      var win = {handle: handle, root: root, caption: caption, title: title, client: client, canvas: canvas,
                 ctx: canvas.getContext('2d', {alpha: false}), texts: texts, buttons: 0,
                 captured: false, lastButtonUp: false, modal: false, last: {x: -1, y: -1}, keys: 0, width: 0, height: 0};
      ['pointerdown', 'pointermove', 'pointerup'].forEach(function(type) {
        client.addEventListener(type, function(e) { GW.touch(win, e); });
      });
      ['mousedown', 'mousemove', 'mouseup'].forEach(function(type) {
        client.addEventListener(type, function(e) { GW.mouse(win, e); });
      });
      // The mouse's pointer, for the capture; and whether its last button went up, since
      // Firefox gives the capture up for that before the mouse's own release arrives.
      client.addEventListener('pointerdown', function(e) {
        if (e.pointerType === 'mouse') GW.pointerId = e.pointerId;
      });
      client.addEventListener('pointerup', function(e) {
        if (e.pointerType === 'mouse') win.lastButtonUp = true;
      });
      client.addEventListener('pointercancel', function(e) {
        if (e.pointerType !== 'mouse') GW.call('gomblo_touch_cancelled', win.handle);
      });
      client.addEventListener('lostpointercapture', function(e) {
        // A capture given up as the last button goes up is not taken away: the release that
        // follows ends the drag.
        if (e.pointerType !== 'mouse' || !win.captured || win.lastButtonUp) return;
        if (GW.menuKept && (win.buttons & 1)) {
          try { client.setPointerCapture(e.pointerId); return; } catch (error) { /* gone: lost */ }
        }
        win.captured = false;
        win.buttons = 0;
        GW.call('gomblo_capture_lost', win.handle);
      });
      return win;
    },
    closeBox: function() {
      if (!GW.box) return;
      GW.box.hidden = true;
      GW.wake();
    },
    wake: function() {
      var wakeUp = GW.wakeUp;
      GW.wakeUp = null;
      // Never inside another call into C++: the suspended one goes on once this one returns.
      if (wakeUp) setTimeout(wakeUp, 0);
    },
  },

  gw_form_create__deps: ['$GW'],
  gw_form_create: function(handle) {
    GW.start();
    var win = GW.newWindow(handle);
    GW.forms.set(handle, win);
    GW.app.appendChild(win.root);
  },
  gw_form_sync__deps: ['$GW'],
  gw_form_sync: function(handle, caption, colour, left, top, width, height, fullScreen) {
    var win = GW.forms.get(handle);
    var ratio = GW.ratio();
    win.title.textContent = UTF8ToString(caption);
    win.caption.hidden = !!fullScreen;
    win.root.classList.toggle('full', !!fullScreen);
    win.root.setAttribute('role', fullScreen ? 'main' : 'dialog');
    win.root.setAttribute('aria-labelledby', win.title.id);
    win.root.style.left = left + 'px';
    win.root.style.top = top + 'px';
    win.client.style.width = width + 'px';
    win.client.style.height = height + 'px';
    win.client.style.background = GW.colour(colour);
    win.canvas.style.width = width + 'px';
    win.canvas.style.height = height + 'px';
    var w = Math.round(width * ratio), h = Math.round(height * ratio);
    if (win.canvas.width !== w || win.canvas.height !== h) {
      win.canvas.width = w;
      win.canvas.height = h;
    }
    win.width = width;
    win.height = height;
  },
  gw_form_show__deps: ['$GW'],
  gw_form_show: function(handle, shown, modal) {
    var win = GW.forms.get(handle);
    win.root.hidden = !shown;
    win.modal = !!modal;
    GW.order = GW.order.filter(function(w) { return w !== win; });
    if (shown) GW.order.push(win);
    if (shown && modal) {
      win.root.setAttribute('aria-modal', 'true');
      // A window over the full-screen one sits in the middle of the viewport, as its monitor.
      win.root.classList.add('centred');
    }
    GW.restack();
  },
  gw_form_destroy__deps: ['$GW'],
  gw_form_destroy: function(handle) {
    var win = GW.forms.get(handle);
    if (!win) return;
    win.root.remove();
    GW.forms.delete(handle);
    GW.order = GW.order.filter(function(w) { return w !== win; });
    GW.restack();
  },
  gw_form_invalidate__deps: ['$GW'],
  gw_form_invalidate: function(handle) {
    // One repaint a frame, and none while nothing changes.
    requestAnimationFrame(function() { if (GW.forms.has(handle)) GW.call('gomblo_paint', handle); });
  },
  gw_form_focus__deps: ['$GW'],
  gw_form_focus: function(handle, control) {
    var win = GW.forms.get(handle);
    win.root.querySelectorAll('.focused').forEach(function(el) { el.classList.remove('focused'); });
    var c = GW.controls.get(control);
    if (c) {
      c.el.classList.add('focused');
      c.el.focus({preventScroll: true});
    } else {
      win.client.focus({preventScroll: true});
    }
  },
  gw_form_texts_begin__deps: ['$GW'],
  gw_form_texts_begin: function(handle) { GW.forms.get(handle).texts.textContent = ''; },
  gw_form_text__deps: ['$GW'],
  gw_form_text: function(handle, text, left, top, width, height) {
    var el = document.createElement('div');
    el.textContent = UTF8ToString(text);
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
    GW.forms.get(handle).texts.appendChild(el);
  },
  gw_form_capture__deps: ['$GW'],
  gw_form_capture: function(handle, held) {
    var win = GW.forms.get(handle);
    if (!!held === win.captured) return;
    win.captured = !!held;
    try {
      if (held) win.client.setPointerCapture(GW.pointerId);
      else if (win.client.hasPointerCapture(GW.pointerId)) win.client.releasePointerCapture(GW.pointerId);
    } catch (e) {
      // The pointer is gone already: there is no capture to take or give up.
    }
  },
  gw_title: function(title) { document.title = UTF8ToString(title); },

  gw_control_create__deps: ['$GW'],
  gw_control_create: function(handle, kind, parent) {
    kind = UTF8ToString(kind);
    var el;
    if (kind === 'button') {
      el = document.createElement('button');
      el.type = 'button';
    } else {
      el = document.createElement('div');
    }
    el.className = 'control ' + kind;
    el.dataset.control = String(handle);
    el.tabIndex = -1;
    var c = {handle: handle, el: el, kind: kind};
    if (kind === 'button') {
      c.label = document.createElement('span');
      el.appendChild(c.label);
    } else if (kind === 'radio') {
      el.setAttribute('role', 'radio');
      c.mark = document.createElement('span');
      c.mark.className = 'mark';
      c.label = document.createElement('span');
      el.appendChild(c.mark);
      el.appendChild(c.label);
    } else if (kind === 'bar') {
      el.setAttribute('role', 'progressbar');
      c.fill = document.createElement('div');
      c.fill.className = 'fill';
      el.appendChild(c.fill);
    }
    if (kind === 'button' || kind === 'radio') {
      // The mouse and screen readers click; a finger's tap and the keys are the layer's.
      el.addEventListener('click', function(e) {
        e.preventDefault();
        GW.call('gomblo_control_clicked', handle);
      });
    }
    var host = GW.controls.get(parent);
    var win = GW.forms.get(parent);
    (host ? host.el : win.client).appendChild(el);
    GW.controls.set(handle, c);
  },
  gw_control_sync__deps: ['$GW'],
  gw_control_sync: function(handle, left, top, width, height, visible, enabled, text, name,
                            fontPx, bold, textColour, face) {
    var c = GW.controls.get(handle);
    var el = c.el, s = el.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
    s.fontSize = fontPx + 'px';
    s.fontWeight = bold ? 'bold' : 'normal';
    s.color = enabled ? GW.colour(textColour) : '';
    s.backgroundColor = c.kind === 'button' ? '' : GW.colour(face);
    el.hidden = !visible;
    // A bar's and a panel's elements hold others, and no text of their own.
    if (c.kind !== 'bar' && c.kind !== 'panel') {
      text = UTF8ToString(text);
      var holder = c.label || el;
      if (holder.textContent !== text) holder.textContent = text;
    }
    name = UTF8ToString(name);
    if (name) el.setAttribute('aria-label', name); else el.removeAttribute('aria-label');
    if (c.kind === 'button') el.disabled = !enabled;
    else if (enabled) el.removeAttribute('aria-disabled');
    else el.setAttribute('aria-disabled', 'true');
    el.classList.toggle('disabled', !enabled);
  },
  gw_control_state__deps: ['$GW'],
  gw_control_state: function(handle, a, b, c, d, e, f, g) {
    var ctl = GW.controls.get(handle);
    var el = ctl.el;
    if (ctl.kind === 'radio') {
      el.setAttribute('aria-checked', a ? 'true' : 'false');
    } else if (ctl.kind === 'static') {
      el.style.textAlign = ['left', 'center', 'right'][a];
    } else if (ctl.kind === 'panel') {
      el.style.setProperty('--bevel', a + 'px');
    } else if (ctl.kind === 'bar') {
      var s = ctl.fill.style;
      s.left = a + 'px';
      s.top = b + 'px';
      s.width = c + 'px';
      s.height = d + 'px';
      el.setAttribute('aria-valuenow', String(e));
      el.setAttribute('aria-valuemin', String(f));
      el.setAttribute('aria-valuemax', String(g));
    }
  },
  gw_control_pressed__deps: ['$GW'],
  gw_control_pressed: function(handle, pressed) {
    GW.controls.get(handle).el.classList.toggle('pressed', !!pressed);
  },
  gw_control_glyph__deps: ['$GW'],
  gw_control_glyph: function(handle, key, left, top, width, height, captionLeft, captionTop,
                             captionWidth, captionHeight) {
    var c = GW.controls.get(handle);
    var picture = GW.pictures.get(key);
    if (!c.glyph) {
      c.glyph = document.createElement('canvas');
      c.glyph.className = 'glyph';
      c.glyph.setAttribute('aria-hidden', 'true');
      c.el.insertBefore(c.glyph, c.label);
      c.el.classList.add('laid-out');
    }
    var g = c.glyph;
    if (g.width !== picture.width || g.height !== picture.height) {
      g.width = picture.width;
      g.height = picture.height;
    }
    g.getContext('2d').clearRect(0, 0, g.width, g.height);
    g.getContext('2d').drawImage(picture, 0, 0);
    var place = function(el, x, y, w, h) {
      el.style.left = x + 'px';
      el.style.top = y + 'px';
      el.style.width = w + 'px';
      el.style.height = h + 'px';
    };
    place(g, left, top, width, height);
    place(c.label, captionLeft, captionTop, captionWidth, captionHeight);
    c.label.style.lineHeight = captionHeight + 'px';
  },
  gw_control_destroy__deps: ['$GW'],
  gw_control_destroy: function(handle) {
    var c = GW.controls.get(handle);
    if (c) c.el.remove();
    GW.controls.delete(handle);
  },

  gw_ratio__deps: ['$GW'],
  gw_ratio: function() { return GW.ratio(); },
  gw_paint_begin__deps: ['$GW'],
  gw_paint_begin: function(handle, left, top, right, bottom) {
    var win = GW.forms.get(handle);
    var ctx = win.ctx, r = GW.ratio();
    GW.paint = win;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    var x = Math.round(left * r), y = Math.round(top * r);
    ctx.rect(x, y, Math.round(right * r) - x, Math.round(bottom * r) - y);
    ctx.clip();
    ctx.save();
  },
  gw_paint_end__deps: ['$GW'],
  gw_paint_end: function() {
    GW.paint.ctx.restore();
    GW.paint.ctx.restore();
    GW.paint = null;
    // The start-up benchmark's mark: the frame after the first paint is on the screen.
    if (!GW.firstPaint) {
      GW.firstPaint = true;
      requestAnimationFrame(function() { performance.mark('gomblo-first-paint'); });
    }
  },
  gw_paint_clip__deps: ['$GW'],
  gw_paint_clip: function(left, top, right, bottom) {
    var ctx = GW.paint.ctx, r = GW.ratio();
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    var x = Math.round(left * r), y = Math.round(top * r);
    ctx.rect(x, y, Math.round(right * r) - x, Math.round(bottom * r) - y);
    ctx.clip();
  },
  gw_paint_rect__deps: ['$GW'],
  gw_paint_rect: function(left, top, right, bottom, rgb) {
    var ctx = GW.paint.ctx, r = GW.ratio();
    var x = Math.round(left * r), y = Math.round(top * r);
    ctx.fillStyle = GW.colour(rgb);
    ctx.fillRect(x, y, Math.round(right * r) - x, Math.round(bottom * r) - y);
  },
  gw_picture_known__deps: ['$GW'],
  gw_picture_known: function(key) { return GW.pictures.has(key) ? 1 : 0; },
  gw_picture_store__deps: ['$GW'],
  gw_picture_store: function(key, width, height, rgba) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice(), width, height);
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    GW.pictures.set(key, canvas);
  },
  gw_picture_draw__deps: ['$GW'],
  gw_picture_draw: function(key, left, top) {
    var r = GW.ratio();
    GW.paint.ctx.drawImage(GW.pictures.get(key), Math.round(left * r), Math.round(top * r));
  },
  gw_paint_text__deps: ['$GW'],
  gw_paint_text: function(text, px, bold, rgb, align, wrap, left, top, right, bottom) {
    var ctx = GW.paint.ctx, r = GW.ratio();
    var metrics = GW.lineHeight(px, bold);
    ctx.font = GW.fontOf(px, bold, 1);
    var lines = GW.lines(ctx, UTF8ToString(text), wrap, right - left);
    ctx.save();
    ctx.setTransform(r, 0, 0, r, 0, 0);
    ctx.fillStyle = GW.colour(rgb);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = ['left', 'center', 'right'][align];
    var x = [left, (left + right) / 2, right][align];
    lines.forEach(function(line, i) {
      ctx.fillText(line, x, top + i * metrics.height + metrics.ascent);
    });
    ctx.restore();
  },

  gw_text_width__deps: ['$GW'],
  gw_text_width: function(text, px, bold) {
    var ctx = GW.measure();
    ctx.font = GW.fontOf(px, bold, 1);
    return Math.ceil(ctx.measureText(UTF8ToString(text)).width);
  },
  gw_text_height__deps: ['$GW'],
  gw_text_height: function(px, bold) { return GW.lineHeight(px, bold).height; },
  gw_wrapped_height__deps: ['$GW'],
  gw_wrapped_height: function(text, px, bold, width) {
    var ctx = GW.measure();
    ctx.font = GW.fontOf(px, bold, 1);
    return GW.lines(ctx, UTF8ToString(text), true, width).length * GW.lineHeight(px, bold).height;
  },
  gw_box_text_width__deps: ['$GW'],
  gw_box_text_width: function(text) {
    var ctx = GW.measure();
    ctx.font = '16px "Liberation Sans"';
    return Math.ceil(ctx.measureText(UTF8ToString(text)).width);
  },
  gw_viewport_width: function() { return window.innerWidth; },
  gw_viewport_height: function() { return window.innerHeight; },

  gw_timer_start__deps: ['$GW'],
  gw_timer_start: function(timer, ms) {
    return setInterval(function() { GW.call('gomblo_timer', timer); }, ms);
  },
  gw_timer_stop: function(id) { clearInterval(id); },

  gw_box_open__deps: ['$GW'],
  gw_box_open: function(title, text, wrapWidth) {
    var box = document.createElement('div');
    box.className = 'box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'box-title');
    box.setAttribute('aria-describedby', 'box-text');
    box.style.visibility = 'hidden';
    var caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = 'box-title';
    caption.textContent = UTF8ToString(title);
    var message = document.createElement('p');
    message.id = 'box-text';
    message.textContent = UTF8ToString(text);
    if (wrapWidth > 0) message.style.width = wrapWidth + 'px';
    else message.style.whiteSpace = 'pre';
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', GW.closeBox);
    box.appendChild(caption);
    box.appendChild(message);
    box.appendChild(ok);
    GW.app.appendChild(box);
    GW.box = box;
    GW.restack();
    box.style.zIndex = String(Number(GW.backdrop.style.zIndex) + 1);
    GW.boxButton = ok;
    var r = box.getBoundingClientRect();
    return Math.ceil(r.width) * 65536 + Math.ceil(r.height);
  },
  gw_box_place__deps: ['$GW'],
  gw_box_place: function(left, top) {
    GW.box.style.left = left + 'px';
    GW.box.style.top = top + 'px';
    GW.box.style.visibility = '';
    GW.boxButton.focus({preventScroll: true});
  },
  gw_box_close__deps: ['$GW'],
  gw_box_close: function() {
    if (GW.box) GW.box.remove();
    GW.box = null;
    GW.restack();
  },
  gw_wait__deps: ['$GW'],
  gw_wait: function() {
    return Asyncify.handleSleep(function(wakeUp) { GW.wakeUp = wakeUp; });
  },
  gw_wake__deps: ['$GW'],
  gw_wake: function() { GW.wake(); },

  gw_address_query__deps: ['$GW'],
  gw_address_query: function() {
    var query = location.search;
    var size = lengthBytesUTF8(query) + 1;
    var out = _malloc(size);
    if (out) stringToUTF8(query, out, size);
    return out;
  },
  gw_ask_full_screen__deps: ['$GW'],
  gw_ask_full_screen: function() { GW.screenWanted = true; },
  gw_quit__deps: ['$GW'],
  gw_quit: function() {
    GW.screenWanted = false;
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
    // A page that shows the end (page.js) takes it; the game then hears nothing more, as a
    // program that ended. A page without one (the conformance table's) goes on.
    if (Module['gombloEnded']) {
      GW.ended = true;
      Module['gombloEnded']();
    }
  },

  gw_beep__deps: ['$GW'],
  gw_beep: function() {
    // A short soft tone, once the child's first touch or click has let the page make sound.
    var audio = GW.audio;
    if (!audio || audio.state !== 'running') return;
    var now = audio.currentTime;
    var tone = audio.createOscillator(), gain = audio.createGain();
    tone.type = 'triangle';
    tone.frequency.value = 440;
    gain.gain.setValueAtTime(0.0001, now);
    gain.gain.exponentialRampToValueAtTime(0.3, now + 0.01);
    gain.gain.exponentialRampToValueAtTime(0.0001, now + 0.25);
    tone.connect(gain);
    gain.connect(audio.destination);
    tone.start(now);
    tone.stop(now + 0.26);
  },
};

mergeInto(LibraryManager.library, LibraryGomblo);
