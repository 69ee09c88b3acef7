'use strict';
// Data in the zlib format (RFC 1950) inflated: the deflate stream inside it (RFC 1951), its
// stored, fixed and dynamic Huffman blocks, with the Adler-32 of the result checked. The page
// inflates its program with the browser's DecompressionStream; this is for a browser without it.

// The lengths and distances of the codes from 257 and from 0: a base and the extra bits after
// the code.
const LENGTH_BASE = [
  3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
  163, 195, 227, 258,
];
const LENGTH_EXTRA = [
  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0,
];
const DISTANCE_BASE = [
  1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
  3073, 4097, 6145, 8193, 12289, 16385, 24577,
];
const DISTANCE_EXTRA = [
  0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13,
];
// The order in which a dynamic block gives the lengths of the code-length code.
const LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
const MAX_BITS = 15;

// A canonical Huffman code from the length of each symbol's code (0 for a symbol not used): how
// many codes there are of each length, and the symbols in the order of their codes.
function huffman(lengths) {
  const count = new Uint16Array(MAX_BITS + 1);
  for (const length of lengths) count[length] += 1;
  count[0] = 0;
  const offset = new Uint16Array(MAX_BITS + 2);
  for (let len = 1; len <= MAX_BITS; len += 1) offset[len + 1] = offset[len] + count[len];
  const symbol = new Uint16Array(lengths.length);
  lengths.forEach((length, s) => {
    if (length) symbol[offset[length]++] = s;
  });
  return { count, symbol };
}

const fixedLengths = new Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280);
fixedLengths.fill(8, 280, 288);
const FIXED = { lengths: huffman(fixedLengths), distances: huffman(new Array(30).fill(5)) };

function inflate(data) {
  if (data.length < 6 || (data[0] & 0x0f) !== 8 || ((data[0] << 8) | data[1]) % 31 !== 0)
    throw new Error('inflate: not in the zlib format');
  if (data[1] & 0x20) throw new Error('inflate: a preset dictionary is not supported');
  let at = 2; // the next byte of input
  let bits = 0; // bits taken from the input and not used yet, the first in the lowest bit
  let held = 0; // how many
  let out = new Uint8Array(data.length * 4);
  let size = 0;

  function need(n) {
    while (held < n) {
      if (at >= data.length) throw new Error('inflate: the data ends too soon');
      bits |= data[at++] << held;
      held += 8;
    }
  }
  function take(n) {
    need(n);
    const value = bits & ((1 << n) - 1);
    bits >>>= n;
    held -= n;
    return value;
  }
  function room(n) {
    if (size + n <= out.length) return;
    const bigger = new Uint8Array(Math.max(out.length * 2, size + n));
    bigger.set(out.subarray(0, size));
    out = bigger;
  }
  // One symbol of the code `h`, its bits taken one at a time from the first bit of its code.
  function decode(h) {
    let code = 0;
    let first = 0;
    let index = 0;
    for (let len = 1; len <= MAX_BITS; len += 1) {
      code |= take(1);
      const count = h.count[len];
      if (code - first < count) return h.symbol[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw new Error('inflate: a code that is not in its table');
  }
  function stored() {
    bits = 0;
    held = 0;
    if (at + 4 > data.length) throw new Error('inflate: the data ends too soon');
    const length = data[at] | (data[at + 1] << 8);
    if ((length ^ 0xffff) !== (data[at + 2] | (data[at + 3] << 8)))
      throw new Error('inflate: a stored block whose length is not checked by its complement');
    at += 4;
    if (at + length > data.length) throw new Error('inflate: the data ends too soon');
    room(length);
    out.set(data.subarray(at, at + length), size);
    size += length;
    at += length;
  }
  function dynamic() {
    const literals = take(5) + 257;
    const distances = take(5) + 1;
    const codes = take(4) + 4;
    const lengthLengths = new Array(19).fill(0);
    for (let i = 0; i < codes; i += 1) lengthLengths[LENGTH_ORDER[i]] = take(3);
    const lengthCode = huffman(lengthLengths);
    const lengths = [];
    while (lengths.length < literals + distances) {
      const s = decode(lengthCode);
      if (s < 16) {
        lengths.push(s);
        continue;
      }
      let repeat;
      let value = 0;
      if (s === 16) {
        if (!lengths.length) throw new Error('inflate: a repeat with nothing before it');
        value = lengths[lengths.length - 1];
        repeat = 3 + take(2);
      } else {
        repeat = s === 17 ? 3 + take(3) : 11 + take(7);
      }
      if (lengths.length + repeat > literals + distances)
        throw new Error('inflate: more code lengths than codes');
      for (let i = 0; i < repeat; i += 1) lengths.push(value);
    }
    return {
      lengths: huffman(lengths.slice(0, literals)),
      distances: huffman(lengths.slice(literals)),
    };
  }
  function codes({ lengths, distances }) {
    for (;;) {
      const s = decode(lengths);
      if (s < 256) {
        room(1);
        out[size++] = s;
      } else if (s === 256) {
        return;
      } else {
        if (s > 285) throw new Error('inflate: a length code past the last');
        const length = LENGTH_BASE[s - 257] + take(LENGTH_EXTRA[s - 257]);
        const d = decode(distances);
        if (d > 29) throw new Error('inflate: a distance code past the last');
        const distance = DISTANCE_BASE[d] + take(DISTANCE_EXTRA[d]);
        if (distance > size) throw new Error('inflate: a distance before the start');
        room(length);
        for (let i = 0; i < length; i += 1) out[size + i] = out[size + i - distance];
        size += length;
      }
    }
  }

  let last = 0;
  while (!last) {
    last = take(1);
    const type = take(2);
    if (type === 0) stored();
    else if (type === 1) codes(FIXED);
    else if (type === 2) codes(dynamic());
    else throw new Error('inflate: a block of the reserved type');
  }
  // The Adler-32 of the result follows, from the next whole byte.
  at -= held >> 3;
  if (at + 4 > data.length) throw new Error('inflate: the data ends too soon');
  const expected =
    ((data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3]) >>> 0;
  const result = out.subarray(0, size);
  if (adler32(result) !== expected) throw new Error('inflate: the data is damaged (Adler-32)');
  return result;
}

function adler32(bytes) {
  let a = 1;
  let b = 0;
  // Reduced every 4096 bytes, the sums stay far within the whole numbers that a double holds.
  for (let i = 0; i < bytes.length; i += 4096) {
    const end = Math.min(i + 4096, bytes.length);
    for (let j = i; j < end; j += 1) {
      a += bytes[j];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return ((b << 16) | a) >>> 0;
}

module.exports = inflate;
