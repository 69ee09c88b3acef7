// What of the page the reader sees, and the least scrolling that brings a part of it into view.

// The part of the page on the screen, in the coordinates of getBoundingClientRect: the visual
// viewport where the browser has one (an on-screen keyboard or a pinch makes it smaller than the
// window), the window otherwise.
function visibleArea() {
  const v = window.visualViewport;
  return v
    ? { top: v.offsetTop, bottom: v.offsetTop + v.height }
    : { top: 0, bottom: window.innerHeight };
}

// The space kept between what is brought into view and the edge of the screen, in CSS pixels.
const MARGIN = 8;

// Scrolls the page as little as brings `element` into view: the whole of it where it fits on the
// screen; where it does not, its row `row` (an element inside it, such as the row of the cursor)
// at the bottom of the screen with as much of the element above it as fits, or, without a row,
// its top at the top of the screen. Nothing moves where that is in view already.
function reveal(element, row = null) {
  const seen = visibleArea();
  const top = seen.top + MARGIN;
  const bottom = seen.bottom - MARGIN;
  const box = element.getBoundingClientRect();
  let by = 0;
  if (box.height <= bottom - top) {
    if (box.top < top) by = box.top - top;
    else if (box.bottom > bottom) by = box.bottom - bottom;
  } else if (row) {
    const r = row.getBoundingClientRect();
    if (r.top < top || r.bottom > bottom) by = r.bottom - bottom;
  } else if (box.top < top || box.top > bottom) {
    by = box.top - top;
  }
  if (by !== 0) window.scrollBy(0, by);
}

export { reveal, visibleArea };
