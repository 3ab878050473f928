// Packs images onto one page.
import { hashOf } from '../files.js';
import { blankImage, bleed, crop, pasteExtruded, visibleBounds } from './image.js';

const largestPage = 4096;
const border = 1;
const widthsTried = 24;

const overlaps = (a, b) => a.x < b.right && b.x < a.right && a.y < b.bottom && b.y < a.bottom;
const contains = (a, b) => a.x <= b.x && a.y <= b.y && a.right >= b.right && a.bottom >= b.bottom;

/** The largest free rectangles that remain once `used` is taken. */
function carve(free, used) {
    const kept = free.filter((space) => !overlaps(space, used));
    const pieces = free
        .filter((space) => overlaps(space, used))
        .flatMap((space) => [
            { ...space, right: used.x },
            { ...space, x: used.right },
            { ...space, bottom: used.y },
            { ...space, y: used.bottom },
        ])
        .filter((piece) => piece.x < piece.right && piece.y < piece.bottom)
        .sort((a, b) => (b.right - b.x) * (b.bottom - b.y) - (a.right - a.x) * (a.bottom - a.y));
    for (const piece of pieces) {
        if (!kept.some((space) => contains(space, piece))) kept.push(piece);
    }
    return kept;
}

/** Puts each image in the topmost gap that takes it. Null when they do not all fit. */
function layOut(images, pageWidth) {
    let free = [{ x: 0, y: 0, right: pageWidth, bottom: largestPage }];
    const layout = { width: 0, height: 0, corners: new Map() };
    for (const image of images) {
        const [width, height] = [image.width + 2 * border, image.height + 2 * border];
        const gaps = free.filter((space) => space.right - space.x >= width && space.bottom - space.y >= height);
        if (!gaps.length) return null;
        const { x, y } = gaps.reduce((a, b) => ((b.y - a.y || b.x - a.x) < 0 ? b : a));
        free = carve(free, { x, y, right: x + width, bottom: y + height });
        layout.corners.set(image, { x: x + border, y: y + border });
        layout.width = Math.max(layout.width, x + width);
        layout.height = Math.max(layout.height, y + height);
    }
    return layout;
}

function tightestLayout(images) {
    const tallestFirst = [...images].sort((a, b) => b.height - a.height || b.width - a.width);
    const side = Math.sqrt(images.reduce((area, image) => area + image.width * image.height, 0));
    const widest = Math.max(...images.map((image) => image.width)) + 2 * border;
    const widths = Array.from({ length: widthsTried }, (_, i) => Math.ceil(side * (0.6 + (1.4 * i) / widthsTried)));
    const layouts = [...new Set([...widths, largestPage].map((w) => Math.min(Math.max(w, widest), largestPage)))]
        .map((width) => layOut(tallestFirst, width))
        .filter(Boolean);
    if (!layouts.length) throw new Error(`the frames do not fit on a page of ${largestPage} pixels`);
    return layouts.reduce((a, b) => (b.width * b.height < a.width * a.height ? b : a));
}

/**
 * Trims the sprites' images (unless a sprite's `trim` is false) and packs them, equal ones once. `places` tells for
 * each sprite its rectangle on the page and that rectangle's offset (left, top) in the untrimmed image.
 */
export function buildAtlas(sprites) {
    const distinct = new Map();
    const cuts = sprites.map(({ image, trim = true }) => {
        const bounds = trim ? visibleBounds(image) : { left: 0, top: 0, width: image.width, height: image.height };
        const part = crop(image, bounds);
        const key = `${part.width} ${hashOf(part.data)}`;
        if (!distinct.has(key)) distinct.set(key, part);
        return { bounds, part: distinct.get(key) };
    });
    const { width, height, corners } = tightestLayout([...distinct.values()]);
    const page = blankImage(width, height);
    for (const [part, { x, y }] of corners) pasteExtruded(page, bleed(part), x, y);
    return { page, places: cuts.map(({ bounds, part }) => ({ ...corners.get(part), ...bounds })) };
}
