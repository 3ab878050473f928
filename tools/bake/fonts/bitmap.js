// Draws a typeface's letters with outline and gradient and describes them as a bitmap font.
import opentype from 'opentype.js';
import { buildAtlas } from '../art/atlas.js';
import { rasterise } from '../art/easel.js';
import { tag } from '../art/figure.js';
import { encodePng } from '../art/image.js';

const pixelsPerPoint = 2;
const ascii = Array.from({ length: 95 }, (_, index) => String.fromCharCode(32 + index));
const letters = [...ascii, ...'¡¿ÁÉÍÓÚÜÑáéíóúüñ'];
const capitalHeight = 0.72;

/** One letter on a canvas with room for any accent or tail, its origin at `pen`. All lengths are in pixels. */
function paintLetter(glyph, pen, { size, outline, drop, fill, edge }) {
    const d = glyph
        .getPath(pen.x, pen.y, size)
        .commands.map(({ type, x1, y1, x2, y2, x, y }) => [type, x1, y1, x2, y2, x, y].join(' '))
        .join(' ');
    const stops = fill.map((color, index) => tag('stop', { offset: index / (fill.length - 1), 'stop-color': color }));
    const span = { x2: 0, y1: pen.y - size * capitalHeight, y2: pen.y, gradientUnits: 'userSpaceOnUse' };
    const rounded = { 'stroke-linejoin': 'round', 'stroke-linecap': 'round' };
    const rim = { d, fill: edge, stroke: edge, 'stroke-width': 2 * outline, ...rounded };
    const markup =
        tag('linearGradient', { id: 'fill', ...span }, stops.join('')) +
        tag('path', { ...rim, transform: `translate(0 ${drop})` }) +
        tag('path', rim) +
        tag('path', { d, fill: 'url(#fill)' });
    return rasterise(markup, Math.ceil(2 * size), Math.ceil(2 * size));
}

const row = (kind, fields) => [kind, ...Object.entries(fields).map(([name, value]) => `${name}=${value}`)].join(' ');

function kerningRows(font, glyphs, scale) {
    return [...glyphs].flatMap(([first, left]) =>
        [...glyphs]
            .map(([second, right]) => ({
                first,
                second,
                amount: Math.round(font.getKerningValue(left, right) * scale),
            }))
            .filter(({ amount }) => amount)
            .map((pair) => row('kerning', pair)),
    );
}

/** The text of the .fnt file and the PNG of its page. assets/fonts/fonts.yaml explains the style. */
export function bitmapFont(face, style, pageName) {
    const font = opentype.parse(new Uint8Array(face).buffer);
    const [size, outline, drop, lineHeight, base] = ['size', 'outline', 'drop', 'lineHeight', 'base'].map(
        (length) => style[length] * pixelsPerPoint,
    );
    const scale = size / font.unitsPerEm;
    const pen = { x: Math.round(size * 0.4), y: Math.round(size * 1.4) };
    const glyphs = new Map(
        letters.map((letter) => [
            letter.codePointAt(0),
            font.charToGlyph(style.capitals ? letter.toUpperCase() : letter),
        ]),
    );
    const { page, places } = buildAtlas(
        [...glyphs.values()].map((glyph) => ({ image: paintLetter(glyph, pen, { ...style, size, outline, drop }) })),
    );

    // Letters stand apart by part of their outline, or each would bite into the one before.
    const spacing = outline * 0.6;
    const characters = [...glyphs].map(([id, glyph], index) => {
        const { x, y, width, height, left, top } = places[index];
        const xoffset = Math.round(left - pen.x + spacing / 2);
        const xadvance = Math.round(glyph.advanceWidth * scale + spacing);
        return row('char', { id, x, y, width, height, xoffset, yoffset: top - pen.y + base, xadvance, page: 0 });
    });
    const kernings = kerningRows(font, glyphs, scale);
    const rows = [
        row('info', { size }),
        row('common', { lineHeight, base, scaleW: page.width, scaleH: page.height, pages: 1 }),
        row('page', { id: 0, file: `"${pageName}"` }),
        row('chars', { count: characters.length }),
        ...characters,
        row('kernings', { count: kernings.length }),
        ...kernings,
    ];
    return { description: `${rows.join('\n')}\n`, page: encodePng(page, pixelsPerPoint) };
}
