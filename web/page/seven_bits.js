// Bytes as text that an HTML page holds as it stands, seven bits to a character: the program's
// WebAssembly, deflated, in the page's #program-wasm. Base64 takes four characters for three
// bytes; this takes eight for seven, so the page is some 24 000 bytes smaller.
//
// The bits of the bytes, first byte first and each byte from its top bit, are cut into pieces of
// seven bits, the last one filled up with zeros. A piece is the character of its value, except
// the values of ESCAPED: such a piece and the piece after it (0 where none follows) are one
// character, PAIRED + 128 × (its place in ESCAPED) + the next piece, two bytes in UTF-8 (below
// U+0280), and so still seven bits to a byte. The text begins with the number of bytes and a
// blank, so that the pieces that only fill up are dropped.

// NUL and CR, which the HTML parser replaces; ":", so that no "scheme://" appears in the page;
// "<", which could end the element or open something in it.
const ESCAPED = [0x00, 0x0d, 0x3a, 0x3c];
const PAIRED = 0x80;

function sevenBitText(bytes) {
  const out = [`${bytes.length} `];
  const pieces = [];
  let held = 0;
  let bits = 0;
  for (const byte of bytes) {
    held = ((held << 8) | byte) & 0x7fff;
    bits += 8;
    while (bits >= 7) {
      bits -= 7;
      pieces.push((held >> bits) & 0x7f);
    }
  }
  if (bits > 0) pieces.push((held << (7 - bits)) & 0x7f);
  for (let i = 0; i < pieces.length; i += 1) {
    const escaped = ESCAPED.indexOf(pieces[i]);
    if (escaped < 0) {
      out.push(String.fromCharCode(pieces[i]));
    } else {
      const next = i + 1 < pieces.length ? pieces[(i += 1)] : 0;
      out.push(String.fromCharCode(PAIRED + (escaped << 7) + next));
    }
  }
  return out.join('');
}

// The bytes of a text that sevenBitText wrote; a text that it cannot have written throws.
function sevenBitBytes(text) {
  const blank = text.indexOf(' ');
  const length = blank > 0 ? Number(text.slice(0, blank)) : NaN;
  if (!Number.isSafeInteger(length)) throw new Error('the bytes of the text have no length');
  const bytes = new Uint8Array(length);
  let n = 0;
  let held = 0;
  let bits = 0;
  for (let i = blank + 1; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    let pieces = 1;
    if (c < PAIRED) {
      held = (held << 7) | c;
    } else {
      const escaped = (c - PAIRED) >> 7;
      if (escaped >= ESCAPED.length) throw new Error(`the character ${c} stands for no bits`);
      held = (((held << 7) | ESCAPED[escaped]) << 7) | (c & 0x7f);
      pieces = 2;
    }
    bits += 7 * pieces;
    while (bits >= 8) {
      bits -= 8;
      if (n < length) bytes[n] = (held >> bits) & 0xff;
      n += 1;
    }
    held &= (1 << bits) - 1;
  }
  if (n < length || n > length + 1) throw new Error(`${n} bytes in a text of ${length}`);
  return bytes;
}

export { sevenBitText, sevenBitBytes };
