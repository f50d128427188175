// What only JavaScript can do for the web back end: listen to the page's events and report them to the
// program, wait on timeouts, show the message box. Every call into the program goes through zoltCall, which
// holds calls back while the program waits for the message box (it fires its own timers meanwhile) or has
// ended.

mergeInto(LibraryManager.library, {
  $zoltCall: function (name) {
    if (Module.zoltBusy || Module.zoltEnded) return;
    var args = Array.prototype.slice.call(arguments, 1);
    var types = args.map(function () { return 'number'; });
    try {
      Module.ccall(name, null, types, args, { async: true });
    } catch (e) {
      if (!(e && e.name === 'ExitStatus') && e !== 'unwind') throw e;
    }
  },

  $zoltButton: function (button) {
    return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
  },
  $zoltShift: function (e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  },

  // The pointer over a window or a control: positions from the element's corner where it stands now, the
  // pointer held by the element that took the press; a click that no press came before (a screen
  // reader's) works the element as a click does.
  zolt_listen__deps: ['$zoltCall', '$zoltButton', '$zoltShift'],
  zolt_listen: function (number, isField) {
    var element = document.getElementById('zolt-' + number);
    var local = function (e) {
      var box = element.getBoundingClientRect();
      return [e.clientX - box.left, e.clientY - box.top];
    };
    var pressed = false;
    element.addEventListener('pointerdown', function (e) {
      e.stopPropagation();
      if (!isField) e.preventDefault();  // the display keeps the focus; nothing is selected
      pressed = true;
      try { element.setPointerCapture(e.pointerId); } catch (error) {}
      var at = local(e);
      zoltCall('zolt_pointer', number, 0, zoltButton(e.button), zoltShift(e), at[0], at[1]);
    });
    element.addEventListener('pointermove', function (e) {
      e.stopPropagation();
      var at = local(e);
      zoltCall('zolt_pointer', number, 1, e.buttons & 7, zoltShift(e), at[0], at[1]);
    });
    var release = function (e) {
      e.stopPropagation();
      var at = local(e);
      zoltCall('zolt_pointer', number, 2, zoltButton(e.button), zoltShift(e), at[0], at[1]);
    };
    element.addEventListener('pointerup', release);
    element.addEventListener('pointercancel', release);
    element.addEventListener('click', function (e) {
      e.stopPropagation();
      if (!pressed && e.detail === 0) zoltCall('zolt_default_action', number);
      pressed = false;
    });
    element.addEventListener('contextmenu', function (e) {
      if (!isField) e.preventDefault();
    });
    if (!isField) return;

    // The display: every typed character goes to the program, which writes the display itself; the field
    // only selects and copies.
    element.addEventListener('keydown', function (e) {
      if (e.ctrlKey || e.metaKey || e.altKey || e.isComposing) return;
      var code = e.key === 'Enter' ? 13 : e.key === 'Backspace' ? 8 : e.key.length === 1 ? e.key.charCodeAt(0)
               : e.key.length === 2 ? e.key.charCodeAt(0) : 0;
      if (code === 0) return;
      e.preventDefault();
      zoltCall('zolt_key', number, code, e.code === 'NumpadDecimal' ? 1 : 0);
    });
    ['paste', 'cut', 'drop', 'beforeinput'].forEach(function (kind) {
      element.addEventListener(kind, function (e) { e.preventDefault(); });
    });
    element.addEventListener('focusout', function (e) {
      var window = element.closest('.zolt-window');
      if (e.relatedTarget && window && window.contains(e.relatedTarget)) zoltCall('zolt_focus_lost', number);
    });
  },

  // The timers' next tick, and what waits for the handlers of the current event to return.
  zolt_wake_at__deps: ['$zoltCall'],
  zolt_wake_at: function (milliseconds) {
    clearTimeout(Module.zoltTimers);
    if (milliseconds >= 0) Module.zoltTimers = setTimeout(function () { zoltCall('zolt_timers'); }, milliseconds);
  },
  zolt_soon__deps: ['$zoltCall'],
  zolt_soon: function () {
    setTimeout(function () { zoltCall('zolt_run_later'); }, 0);
  },

  // The message box: modal in the page, the title, the text and one button; Enter or the button closes it.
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
    Module.zoltBoxOpen = true;
    var close = function () {
      if (!Module.zoltBoxOpen) return;
      Module.zoltBoxOpen = false;
      overlay.remove();
      if (previous && previous.focus) previous.focus();
    };
    button.addEventListener('click', close);
    box.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') { e.preventDefault(); close(); }
    });
    button.focus();
  },
  zolt_box_open: function () {
    return Module.zoltBoxOpen ? 1 : 0;
  },
  zolt_set_busy: function (busy) {
    Module.zoltBusy = !!busy;
  },

  // The end: the windows go, the page says so and offers to start again.
  zolt_end_page: function (lineText) {
    Module.zoltEnded = true;
    clearTimeout(Module.zoltTimers);
    var screen = document.getElementById('screen');
    if (screen) screen.remove();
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
