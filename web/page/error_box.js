// The error box: a modal dialog with a stop sign and an OK button, titled with the program's file
// name. `show` resolves once OK has been pressed.
export default (() => {
  const SVG = 'http://www.w3.org/2000/svg';

  // An element of the box: `tag` in `namespace` (HTML where null), its attributes and children.
  function made(namespace, tag, attrs, ...children) {
    const e = namespace ? document.createElementNS(namespace, tag) : document.createElement(tag);
    for (const [name, value] of Object.entries(attrs)) e.setAttribute(name, value);
    e.append(...children);
    return e;
  }

  // The stop sign: a red octagon with a white cross.
  function stopSign() {
    return made(
      SVG,
      'svg',
      { class: 'error-box-icon', viewBox: '0 0 36 36', role: 'img', 'aria-label': 'Stop' },
      made(SVG, 'polygon', {
        points: '11,1 25,1 35,11 35,25 25,35 11,35 1,25 1,11',
        fill: '#c42b1c',
        stroke: '#7a1a10',
        'stroke-width': '1.5',
      }),
      made(SVG, 'path', {
        d: 'M12 12 L24 24 M24 12 L12 24',
        stroke: '#fff',
        'stroke-width': '4',
        'stroke-linecap': 'round',
      }),
    );
  }

  function show(title, text) {
    return new Promise((resolve) => {
      // An alert dialog: a screen reader says its title and, as its description, its text.
      const ok = made(null, 'button', { type: 'button', class: 'error-box-ok' }, 'OK');
      const box = made(
        null,
        'dialog',
        {
          class: 'error-box',
          role: 'alertdialog',
          'aria-labelledby': 'error-box-title',
          'aria-describedby': 'error-box-text',
        },
        made(null, 'h2', { class: 'error-box-title', id: 'error-box-title' }, title),
        made(
          null,
          'div',
          { class: 'error-box-body' },
          stopSign(),
          made(null, 'p', { class: 'error-box-text', id: 'error-box-text' }, text),
        ),
        made(null, 'div', { class: 'error-box-buttons' }, ok),
      );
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
