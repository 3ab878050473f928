// Images are { width, height, data }: RGBA bytes with straight alpha, top row first.
import zlib from 'node:zlib';

const pointsPerMetre = 72 / 0.0254;

export const blankImage = (width, height) => ({ width, height, data: Buffer.alloc(width * height * 4) });

export function fromPremultiplied(width, height, data) {
    for (let i = 0; i < data.length; i += 4) {
        const alpha = data[i + 3];
        if (alpha === 0 || alpha === 255) continue;
        for (let c = i; c < i + 3; c++) data[c] = Math.min(255, (data[c] * 255) / alpha + 0.5);
    }
    return { width, height, data };
}

/** The rectangle that holds everything visible, with a pixel to spare so that turned edges stay smooth. */
export function visibleBounds({ width, height, data }) {
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
            if (!data[(y * width + x) * 4 + 3]) continue;
            left = Math.min(left, x);
            right = Math.max(right, x);
            top = Math.min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return { left: 0, top: 0, width: 1, height: 1 };
    [left, top] = [Math.max(left - 1, 0), Math.max(top - 1, 0)];
    return { left, top, width: Math.min(right + 2, width) - left, height: Math.min(bottom + 2, height) - top };
}

export function crop(image, { left, top, width, height }) {
    const part = blankImage(width, height);
    for (let y = 0; y < height; y++) {
        const start = ((top + y) * image.width + left) * 4;
        image.data.copy(part.data, y * width * 4, start, start + width * 4);
    }
    return part;
}

/** Gives clear pixels the colour of their most opaque neighbour; filtering would otherwise mix black into edges. */
export function bleed(image) {
    const { width, height, data } = image;
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
            const here = (y * width + x) * 4;
            if (data[here + 3]) continue;
            let best = here;
            for (let row = Math.max(y - 1, 0); row <= y + 1 && row < height; row++) {
                for (let column = Math.max(x - 1, 0); column <= x + 1 && column < width; column++) {
                    const there = (row * width + column) * 4;
                    if (data[there + 3] > data[best + 3]) best = there;
                }
            }
            for (let c = 0; c < 3; c++) data[here + c] = data[best + c];
        }
    }
    return image;
}

/** Copies the image to (x, y) and repeats its edge pixels once all round, so that stretched frames show no seams. */
export function pasteExtruded(page, { width, height, data }, x, y) {
    for (let row = -1; row <= height; row++) {
        const from = Math.min(Math.max(row, 0), height - 1) * width * 4;
        const to = ((y + row) * page.width + x) * 4;
        data.copy(page.data, to - 4, from, from + 4);
        data.copy(page.data, to, from, from + width * 4);
        data.copy(page.data, to + width * 4, from + width * 4 - 4, from + width * 4);
    }
}

const crcTable = Int32Array.from({ length: 256 }, (_, crc) => {
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    return crc;
});

function bigEndian(...numbers) {
    const bytes = Buffer.alloc(numbers.length * 4);
    numbers.forEach((number, index) => bytes.writeUInt32BE(number >>> 0, index * 4));
    return bytes;
}

function chunk(type, ...parts) {
    const body = Buffer.concat([Buffer.from(type), ...parts]);
    let crc = -1;
    for (let i = 0; i < body.length; i++) crc = crcTable[(crc ^ body[i]) & 255] ^ (crc >>> 8);
    return Buffer.concat([bigEndian(body.length - 4), body, bigEndian(~crc)]);
}

/** Every row is stored as its difference from the one above, which suits gradients and decodes fastest. */
function filteredRows({ width, height, data }) {
    const filterUp = 2;
    const stride = width * 4;
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0, from = 0, to = 0; y < height; y++) {
        rows[to++] = filterUp;
        for (let x = 0; x < stride; x++, from++) rows[to++] = data[from] - (y ? data[from - stride] : 0);
    }
    return rows;
}

export function encodePng(image, pixelsPerPoint) {
    const density = Math.round(pixelsPerPoint * pointsPerMetre);
    const eightBitRgba = Buffer.from([8, 6, 0, 0, 0]);
    const perMetre = Buffer.from([1]);
    return Buffer.concat([
        Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
        chunk('IHDR', bigEndian(image.width, image.height), eightBitRgba),
        chunk('pHYs', bigEndian(density, density), perMetre),
        chunk('IDAT', zlib.deflateSync(filteredRows(image))),
        chunk('IEND'),
    ]);
}
