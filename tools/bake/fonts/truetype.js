// Rewrites a font's line metrics and leaves its glyphs and hinting as they are.
import zlib from 'node:zlib';

/** A copy of each table of a TrueType or WOFF file, by tag. */
function readTables(font) {
    const isWoff = font.toString('latin1', 0, 4) === 'wOFF';
    const tables = new Map();
    for (let index = 0; index < font.readUInt16BE(isWoff ? 12 : 4); index++) {
        const entry = isWoff ? 44 + 20 * index : 12 + 16 * index;
        const [start, stored] = [0, 4].map((field) => font.readUInt32BE(entry + (isWoff ? 4 : 8) + field));
        const data = font.subarray(start, start + stored);
        const isPacked = stored < font.readUInt32BE(entry + 12);
        tables.set(font.toString('latin1', entry, entry + 4), isPacked ? zlib.inflateSync(data) : Buffer.from(data));
    }
    return tables;
}

const padded = (data) => Buffer.concat([data, Buffer.alloc(-data.length & 3)]);

function checksum(data) {
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum = (sum + data.readUInt32BE(i)) >>> 0;
    return sum;
}

function writeTables(tables) {
    const directory = Buffer.alloc(12 + 16 * tables.size);
    const depth = Math.floor(Math.log2(tables.size));
    [1, 0, tables.size, 16 << depth, depth, 16 * tables.size - (16 << depth)].forEach((word, index) =>
        directory.writeUInt16BE(word, 2 * index),
    );
    const parts = [directory];
    let start = directory.length;
    [...tables].forEach(([tag, data], index) => {
        const entry = 12 + 16 * index;
        directory.write(tag, entry, 'latin1');
        [checksum(padded(data)), start, data.length].forEach((value, field) =>
            directory.writeUInt32BE(value, entry + 4 + 4 * field),
        );
        parts.push(padded(data));
        start += parts.at(-1).length;
    });
    return Buffer.concat(parts);
}

/** The font as TrueType, its lines reaching `ascent` ems above the baseline and `descent` below, with no gap. */
export function withLineMetrics(font, ascent, descent) {
    const tables = readTables(font);
    const unitsPerEm = tables.get('head').readUInt16BE(18);
    const [above, below] = [ascent, descent].map((ems) => Math.round(ems * unitsPerEm));
    const overwrite = (tag, start, values) =>
        values.forEach((value, index) => tables.get(tag).writeInt16BE(value, start + 2 * index));
    overwrite('hhea', 4, [above, -below, 0]);
    overwrite('OS/2', 68, [above, -below, 0, above, below]);
    return writeTables(tables);
}
