// What only JavaScript can do for the web back end: listen to the page's events and report them to the
// program, wake it on timeouts, show the message box and wait for it. Every report goes through zoltCall,
// which holds it back while the program sleeps in a message box's loop (Asyncify: it cannot be entered
// then) or has ended; what the box's loop must still hear (a wake-up, a screen reader's action) wakes the
// loop instead.

mergeInto(LibraryManager.library, {
  $zoltCall: function (name) {
    if (Module.zoltBoxWake || Module.zoltEnded) return;
    var args = Array.prototype.slice.call(arguments, 1);
    var types = args.map(function () { return 'number'; });
    try {
      Module.ccall(name, null, types, args, { async: true });
    } catch (e) {
      if (!(e && e.name === 'ExitStatus') && e !== 'unwind') throw e;
    }
  },

  // The message box's loop goes on: the box closed, a wake-up came, a screen reader asked for something.
  $zoltWakeBox: function () {
    var wakeUp = Module.zoltBoxWake;
    if (!wakeUp) return false;
    Module.zoltBoxWake = null;
    try {
      wakeUp();
    } catch (e) {
      if (!(e && e.name === 'ExitStatus') && e !== 'unwind') throw e;
    }
    return true;
  },

  // A wake-up the program asked for: to its event loop, or to the box's loop while it waits there.
  $zoltWake__deps: ['$zoltCall', '$zoltWakeBox'],
  $zoltWake: function () {
    if (!zoltWakeBox()) zoltCall('zolt_wake');
  },

  $zoltButton: function (button) {
    return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
  },
  $zoltShift: function (e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  },
  $zoltNumber: function (element) {
    return Number(element.id.slice('zolt-'.length));
  },

  // The page as a screen: its size and turn, its focus. The program's own view of its windows is there for
  // tests and debugging (Module.zoltInspect()); it only reads, so it may be asked at any time.
  zolt_start_page__deps: ['$zoltCall', '$zoltNumber', '$zoltWatchResolution'],
  zolt_start_page: function () {
    var changed = function () { zoltCall('zolt_screen_changed'); };
    window.addEventListener('resize', changed);
    window.addEventListener('orientationchange', changed);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
    zoltWatchResolution(changed);
    // The page comes back to the front: its front-most window is the active one again.
    window.addEventListener('focus', function () {
      var front = null;
      document.querySelectorAll('.zolt-window').forEach(function (element) {
        if (element.style.display === 'none') return;
        if (!front || Number(element.style.zIndex) > Number(front.style.zIndex)) front = element;
      });
      if (front) zoltCall('zolt_activated', zoltNumber(front));
    });
    // Another tab or program took over: a press under way will not see its release.
    var lost = function () { zoltCall('zolt_pointer_lost'); };
    window.addEventListener('blur', lost);
    document.addEventListener('visibilitychange', function () { if (document.hidden) lost(); });
    Module.zoltInspect = function () { return JSON.parse(UTF8ToString(Module['_zolt_inspect']())); };
  },

  // The page moved to a screen of other device pixels to the CSS pixel (or was zoomed): a screen change.
  $zoltWatchResolution: function (changed) {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () {
      changed();
      zoltWatchResolution(changed);
    }, { once: true });
  },

  // Where windows may stand, in CSS pixels: what the browser shows of the page (less where an on-screen
  // keyboard covers it), a notch's safe areas left out; whether the pointer is a finger; the device
  // pixels to the CSS pixel.
  zolt_page_area: function (out) {
    var probe = document.getElementById('zolt-safe-area');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'zolt-safe-area';
      document.body.appendChild(probe);
    }
    var inset = getComputedStyle(probe);
    var left = parseFloat(inset.paddingLeft) || 0, top = parseFloat(inset.paddingTop) || 0;
    var right = parseFloat(inset.paddingRight) || 0, bottom = parseFloat(inset.paddingBottom) || 0;
    var view = window.visualViewport;
    var width = view ? view.width : window.innerWidth, height = view ? view.height : window.innerHeight;
    var touch = window.matchMedia ? window.matchMedia('(pointer: coarse)').matches : false;
    var area = [left + (view ? view.offsetLeft : 0), top + (view ? view.offsetTop : 0),
                Math.max(0, width - left - right), Math.max(0, height - top - bottom), touch ? 1 : 0,
                window.devicePixelRatio || 1];
    for (var i = 0; i < area.length; i += 1) HEAPF64[(out >> 3) + i] = area[i];
  },

  // The pointer over a window or a control: positions from the element's corner where it stands now, the
  // pointer held by the element that took the press. Only the primary pointer works the windows: a second
  // finger neither presses a key nor moves a drag. A click that no press came before (a screen reader's)
  // is the element's default action.
  zolt_listen__deps: ['$zoltCall', '$zoltWakeBox', '$zoltButton', '$zoltShift', '$zoltNumber'],
  zolt_listen: function (number, isField) {
    var element = document.getElementById('zolt-' + number);
    // In the program's pixels: a window the page shows scaled is as many CSS pixels larger.
    var local = function (e) {
      var box = element.getBoundingClientRect();
      var scale = element.offsetWidth > 0 ? box.width / element.offsetWidth : 1;
      return [(e.clientX - box.left) / scale, (e.clientY - box.top) / scale];
    };
    var report = function (kind, button, e) {
      var at = local(e);
      zoltCall('zolt_pointer', number, kind, button, zoltShift(e), at[0], at[1]);
    };
    var held = false;         // a press of this element not yet released
    var clickFollows = false;  // a click event will follow the pointer's press
    var lost = function () {
      clickFollows = false;
      if (!held) return;
      held = false;
      zoltCall('zolt_pointer_lost');
    };
    element.addEventListener('pointerdown', function (e) {
      e.stopPropagation();
      if (!e.isPrimary) return;
      if (!isField) e.preventDefault();  // the display keeps the focus; nothing is selected
      held = true;
      clickFollows = true;
      try { element.setPointerCapture(e.pointerId); } catch (error) {}
      // A press on a window that does not have the focus makes it the active one first.
      var owner = element.closest('.zolt-window');
      if (owner && !owner.contains(document.activeElement)) zoltCall('zolt_activated', zoltNumber(owner));
      report(0, zoltButton(e.button), e);
    });
    element.addEventListener('pointermove', function (e) {
      e.stopPropagation();
      if (!e.isPrimary) return;
      // Another mouse button pressed or released while one is held comes as a move.
      if (e.button >= 0 && e.pointerType === 'mouse') {
        var button = zoltButton(e.button);
        return report((e.buttons & button) !== 0 ? 0 : 2, button, e);
      }
      report(1, e.buttons & 7, e);
    });
    element.addEventListener('pointerup', function (e) {
      e.stopPropagation();
      if (!e.isPrimary) return;
      held = false;
      report(2, zoltButton(e.button), e);
    });
    // The browser took the pointer away (a gesture, a touch cancelled, the capture lost): no release comes.
    element.addEventListener('pointercancel', function (e) {
      e.stopPropagation();
      if (e.isPrimary) lost();
    });
    element.addEventListener('lostpointercapture', function (e) {
      if (e.isPrimary && held) lost();
    });
    element.addEventListener('click', function (e) {
      e.stopPropagation();
      if (!clickFollows && e.detail === 0) {
        // The message box's loop takes it while the program waits there.
        if (Module.zoltBoxWake) {
          Module.zoltActions.push(number);
          zoltWakeBox();
        } else {
          zoltCall('zolt_default_action', number);
        }
      }
      clickFollows = false;
    });
    element.addEventListener('contextmenu', function (e) {
      if (!isField) e.preventDefault();
    });
    if (!isField) return;

    // The display: every typed character goes to the program, which writes the display itself; the field
    // only selects and copies.
    // Only a key that types one character (one code point: a pair of surrogates too), Enter or Backspace
    // reaches the program; the others (F1 to F12, Tab, the arrows...) stay the browser's.
    element.addEventListener('keydown', function (e) {
      if (e.ctrlKey || e.metaKey || e.altKey || e.isComposing) return;
      var character = Array.from(e.key).length === 1;
      var code = e.key === 'Enter' ? 13 : e.key === 'Backspace' ? 8 : character ? e.key.charCodeAt(0) : 0;
      if (code === 0) return;
      e.preventDefault();
      zoltCall('zolt_key', number, code, e.code === 'NumpadDecimal' ? 1 : 0);
    });
    ['paste', 'cut', 'drop', 'beforeinput'].forEach(function (kind) {
      element.addEventListener(kind, function (e) { e.preventDefault(); });
    });
    element.addEventListener('focusin', function () { zoltCall('zolt_focus_gained', number); });
    element.addEventListener('focusout', function (e) {
      var owner = element.closest('.zolt-window');
      var within = e.relatedTarget && owner && owner.contains(e.relatedTarget) ? 1 : 0;
      zoltCall('zolt_focus_lost', number, within);
    });
  },

  // The program's one timed wake-up, and the wake-ups once the current event has been handled.
  zolt_wake_after__deps: ['$zoltWake'],
  zolt_wake_after: function (milliseconds) {
    clearTimeout(Module.zoltWakeTimeout);
    Module.zoltWakeTimeout = milliseconds >= 0 ? setTimeout(zoltWake, milliseconds) : undefined;
  },
  zolt_wake_soon__deps: ['$zoltWake'],
  zolt_wake_soon: function () {
    setTimeout(zoltWake, 0);
  },

  // The message box: modal in the page, the title, the text and one button; Enter or the button closes it.
  // Boxes opened from inside a box's loop stand over it, each closed on its own.
  zolt_box_show__deps: ['$zoltWakeBox'],
  zolt_box_show: function (titleText, messageText) {
    var title = UTF8ToString(titleText), message = UTF8ToString(messageText);
    var overlay = document.createElement('div');
    overlay.className = 'zolt-box-overlay';
    var box = document.createElement('div');
    box.className = 'zolt-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-label', title);
    var heading = document.createElement('div');
    heading.className = 'zolt-box-title';
    heading.textContent = title;
    var text = document.createElement('div');
    text.className = 'zolt-box-text';
    text.textContent = message;
    var button = document.createElement('button');
    button.className = 'zolt-box-button';
    button.textContent = '确定';
    box.appendChild(heading);
    box.appendChild(text);
    box.appendChild(button);
    overlay.appendChild(box);
    document.body.appendChild(overlay);
    var previous = document.activeElement;
    Module.zoltBoxes = Module.zoltBoxes || {};
    Module.zoltActions = Module.zoltActions || [];
    var id = (Module.zoltLastBox = (Module.zoltLastBox || 0) + 1);
    Module.zoltBoxes[id] = true;
    var close = function () {
      if (!Module.zoltBoxes[id]) return;
      delete Module.zoltBoxes[id];
      overlay.remove();
      if (previous && previous.focus) previous.focus();
      zoltWakeBox();
    };
    button.addEventListener('click', close);
    box.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') { e.preventDefault(); close(); }
    });
    button.focus();
    return id;
  },
  zolt_box_open: function (id) {
    return Module.zoltBoxes[id] ? 1 : 0;
  },
  // Sleeps until the box's loop has something to do; at once when it has already.
  zolt_box_wait__deps: ['$Asyncify'],
  zolt_box_wait: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      if (Module.zoltActions.length) return wakeUp();
      Module.zoltBoxWake = wakeUp;
    });
  },
  zolt_box_take_action: function () {
    return Module.zoltActions.length ? Module.zoltActions.shift() : 0;
  },

  // A new tab for the address, not handed the calculator's page: the opened page finds no opener (it could
  // otherwise send this tab elsewhere) and, by the page's referrer policy, no referrer. Opened first, so that
  // a pop-up the browser blocked is told from one it opened.
  zolt_open: function (addressText) {
    var opened = window.open(UTF8ToString(addressText), '_blank');
    if (!opened) return 0;
    try { opened.opener = null; } catch (e) {}
    return 1;
  },

  // The end: the windows and any box go, the page says so and offers to start again.
  zolt_end_page: function (lineText) {
    Module.zoltEnded = true;
    Module.zoltBoxes = {};
    clearTimeout(Module.zoltWakeTimeout);
    var screen = document.getElementById('screen');
    if (screen) screen.remove();
    document.querySelectorAll('.zolt-box-overlay').forEach(function (overlay) { overlay.remove(); });
    var end = document.createElement('p');
    end.id = 'ended';
    end.textContent = UTF8ToString(lineText) + ' ';
    var again = document.createElement('a');
    again.href = location.pathname + location.search;
    again.textContent = '重新开始';
    end.appendChild(again);
    document.body.appendChild(end);
  },
});
