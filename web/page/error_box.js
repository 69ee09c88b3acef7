// The error box: a modal dialog with a stop sign and an OK button, titled with the program's file
// name. `show` resolves once OK has been pressed.
export default (() => {
  const STOP_SIGN =
    '<svg class="error-box-icon" viewBox="0 0 36 36" role="img" aria-label="Stop">' +
    '<polygon points="11,1 25,1 35,11 35,25 25,35 11,35 1,25 1,11" fill="#c42b1c" ' +
    'stroke="#7a1a10" stroke-width="1.5"/>' +
    '<path d="M12 12 L24 24 M24 12 L12 24" stroke="#fff" stroke-width="4" ' +
    'stroke-linecap="round"/></svg>';

  function show(title, text) {
    return new Promise((resolve) => {
      const box = document.createElement('dialog');
      box.className = 'error-box';
      // An alert dialog: a screen reader says its title and, as its description, its text.
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', 'error-box-title');
      box.setAttribute('aria-describedby', 'error-box-text');
      box.innerHTML =
        '<h2 class="error-box-title" id="error-box-title"></h2>' +
        `<div class="error-box-body">${STOP_SIGN}<p class="error-box-text" id="error-box-text"></p></div>` +
        '<div class="error-box-buttons"><button type="button" class="error-box-ok">OK</button></div>';
      box.querySelector('.error-box-title').textContent = title;
      box.querySelector('.error-box-text').textContent = text;
      const ok = box.querySelector('.error-box-ok');
      // Escape does not dismiss the box: only OK does.
      box.addEventListener('cancel', (event) => event.preventDefault());
      // OK is the box's one control: Tab keeps the focus on it, inside the box.
      box.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab') return;
        event.preventDefault();
        ok.focus();
      });
      ok.addEventListener('click', () => {
        box.close();
        box.remove();
        resolve();
      });
      document.body.append(box);
      box.showModal();
      ok.focus();
    });
  }

  return {
    show,
    get open() {
      return document.querySelector('dialog.error-box[open]') !== null;
    },
  };
})();
