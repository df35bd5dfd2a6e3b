// The browser's side of the conformance driver (web_driver.cpp): input goes out of the page to
// the test runner (tools/web-test/conformance.js), which sends it through Chromium's own input
// (the DevTools protocol), as real input arrives; what the page shows is read from its elements.
// Each input waits, with the C++ stack set aside, until the browser has delivered it and painted.

var LibraryGomblo_conformance = {
  // In the form's client coordinates: the runner is handed page coordinates.
  gwt_input__deps: ['$GW'],
  gwt_input: function(form, json) {
    // Everything happens in the callback, which runs once: when the C++ stack comes back, this
    // function is called again and must do nothing but return.
    return Asyncify.handleSleep(function(wakeUp) {
      var command = JSON.parse(UTF8ToString(json));
      var origin = form ? GW.forms.get(form).client.getBoundingClientRect() : null;
      if (origin && command.x !== undefined) {
        command.x += origin.left;
        command.y += origin.top;
      }
      (command.points || []).forEach(function(p) {
        p.x += origin.left;
        p.y += origin.top;
      });
      if (command.focus) GW.controls.get(command.focus).el.focus({preventScroll: true});
      // An input the runner could not send is said there, and the row goes on without it.
      var settled = function() {
        requestAnimationFrame(function() { requestAnimationFrame(function() { setTimeout(wakeUp, 0); }); });
      };
      window.gombloDriver(JSON.stringify(command)).then(settled, function(error) {
        console.log('input not sent: ' + error.message);
        settled();
      });
    });
  },
  // Two frames: whatever was asked for is painted and laid out.
  gwt_settle: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      requestAnimationFrame(function() { requestAnimationFrame(function() { setTimeout(wakeUp, 0); }); });
    });
  },
  // The browser takes the pointer capture the page holds, as its own interface may.
  gwt_take_capture__deps: ['$GW'],
  gwt_take_capture: function(form) {
    var client = GW.forms.get(form).client;
    if (client.hasPointerCapture(GW.pointerId)) client.releasePointerCapture(GW.pointerId);
  },
  gwt_enabled__deps: ['$GW'],
  gwt_enabled: function(control) {
    var el = GW.controls.get(control).el;
    return el.disabled || el.getAttribute('aria-disabled') === 'true' ? 0 : 1;
  },
  gwt_visible__deps: ['$GW'],
  gwt_visible: function(handle) {
    var c = GW.controls.get(handle), f = GW.forms.get(handle);
    var el = c ? c.el : f.root;
    return el.isConnected && el.getClientRects().length > 0 ? 1 : 0;
  },
  gwt_caption__deps: ['$GW'],
  gwt_caption: function(handle, out, size) {
    var c = GW.controls.get(handle), f = GW.forms.get(handle);
    var text = c ? (c.label || c.el).textContent : f.title.textContent;
    stringToUTF8(text, out, size);
  },
  gwt_checked__deps: ['$GW'],
  gwt_checked: function(control) {
    return GW.controls.get(control).el.getAttribute('aria-checked') === 'true' ? 1 : 0;
  },
  gwt_pressed__deps: ['$GW'],
  gwt_pressed: function(control) {
    return GW.controls.get(control).el.classList.contains('pressed') ? 1 : 0;
  },
  // left, top, right, bottom in the form's client coordinates.
  gwt_box__deps: ['$GW'],
  gwt_box: function(form, control, out) {
    var a = GW.forms.get(form).client.getBoundingClientRect();
    var r = GW.controls.get(control).el.getBoundingClientRect();
    HEAP32.set([Math.round(r.left - a.left), Math.round(r.top - a.top),
                Math.round(r.right - a.left), Math.round(r.bottom - a.top)], out >> 2);
  },
  // min, max, position, then the well and the filled part relative to the bar's corner.
  gwt_bar__deps: ['$GW'],
  gwt_bar: function(control, out) {
    var c = GW.controls.get(control);
    var r = c.el.getBoundingClientRect(), f = c.fill.getBoundingClientRect();
    var filled = f.width > 0 && f.height > 0
      ? [f.left - r.left, f.top - r.top, f.right - r.left, f.bottom - r.top] : [0, 0, 0, 0];
    HEAP32.set([Number(c.el.getAttribute('aria-valuemin')), Number(c.el.getAttribute('aria-valuemax')),
                Number(c.el.getAttribute('aria-valuenow')), 1, 1, Math.round(r.width) - 1,
                Math.round(r.height) - 1].concat(filled.map(Math.round)), out >> 2);
  },
  gwt_window__deps: ['$GW'],
  gwt_window: function(form, which, out) {
    var w = GW.forms.get(form);
    var r = (which ? w.root : w.client).getBoundingClientRect();
    HEAP32.set([Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)], out >> 2);
  },
  gwt_focused: function() {
    var el = document.activeElement;
    return el && el.dataset && el.dataset.control ? Number(el.dataset.control) : 0;
  },
  gwt_done: function(failed) { window.gombloDone(failed); },
};

mergeInto(LibraryManager.library, LibraryGomblo_conformance);
