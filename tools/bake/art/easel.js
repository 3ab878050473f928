// Turns a manifest's drawing into pixels.
import { Resvg } from '@resvg/resvg-js';
import { packageFile } from '../files.js';
import { Figure, tag, viewOf } from './figure.js';
import { crop, fromPremultiplied } from './image.js';
import { Library } from './library.js';
import { poseOf } from './pose.js';

const fontFiles = [
    '@expo-google-fonts/chewy/400Regular/Chewy_400Regular.ttf',
    '@expo-google-fonts/carter-one/400Regular/CarterOne_400Regular.ttf',
    '@expo-google-fonts/risque/400Regular/Risque_400Regular.ttf',
].map(packageFile);

const largestCanvas = 4096;

function prepare(markup, width, height) {
    const fonts = markup.includes('<text') ? fontFiles : [];
    return new Resvg(tag('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height }, markup), {
        font: { loadSystemFonts: false, defaultFontFamily: 'Chewy', fontFiles: fonts },
        logLevel: 'off',
    });
}

/** The rasteriser aborts on a translucent, clipped or filtered group that starts two canvas sides away or more. */
function safeSide(side, start = 0, extent = 0) {
    const span = Math.max(start + extent, side) - Math.min(start, 0);
    return Math.max(side, Math.min(Math.ceil(span * 0.6), largestCanvas));
}

/** The image of markup that is measured in pixels. */
export function rasterise(markup, width, height) {
    let canvas = prepare(markup, width, height);
    const reach = canvas.getBBox();
    const [across, down] = [safeSide(width, reach?.x, reach?.width), safeSide(height, reach?.y, reach?.height)];
    if (across > width || down > height) canvas = prepare(markup, across, down);
    const image = fromPremultiplied(across, down, canvas.render().pixels);
    return crop(image, { left: 0, top: 0, width, height });
}

/** In points. One number gives the longer side. */
function sizeOf({ size, scale = 1 }, [, , width, height]) {
    if (Array.isArray(size)) return size.map((side) => side * scale);
    const zoom = size ? (size * scale) / Math.max(width, height) : scale;
    return [width * zoom, height * zoom];
}

/** Paints the drawings of one sheet. */
export class Easel {
    #painted = new Map();

    constructor(art, files) {
        this.art = art;
        this.library = new Library(files);
    }

    paint(drawing, pixelsPerPoint) {
        const stage = { library: this.library, art: this.art, poses: drawing.poses, figures: 0 };
        const { markup, size } = this.#compose(drawing, stage);
        const [width, height] = size.map((side) => Math.max(Math.round(side * pixelsPerPoint), 1));
        const inPixels = tag('g', { transform: `scale(${width / size[0]} ${height / size[1]})` }, markup);
        const key = `${width} ${height} ${inPixels}`;
        if (!this.#painted.has(key)) this.#painted.set(key, rasterise(inPixels, width, height));
        return this.#painted.get(key);
    }

    /** The drawing's markup in points from its upper left corner, and its size. */
    #compose(drawing, stage) {
        const { svg, folders, colors, tone, flip, filter } = drawing;
        if (typeof svg !== 'string') throw new Error('no svg is given');
        const source = this.library.open(svg, folders);
        const view = drawing.view ?? viewOf(source.node);
        const size = sizeOf(drawing, view);
        const [width, height] = size;
        if (!(width > 0 && height > 0)) throw new Error(`${svg} has no size`);

        const figure = new Figure(stage, source, { pose: poseOf(drawing, stage.poses), colors, tone });
        const transform = `scale(${width / view[2]} ${height / view[3]}) translate(${-view[0]} ${-view[1]})`;
        let markup = tag('g', { transform }, figure.draw());
        for (const layer of drawing.layers ?? []) markup += this.#layer(layer, drawing, size, stage);
        if (flip) {
            const mirror = flip === 'y' ? `1 0 0 -1 0 ${height}` : `-1 0 0 1 ${width} 0`;
            markup = tag('g', { transform: `matrix(${mirror})` }, markup);
        }
        if (filter) {
            const definition = new Figure(stage, this.library.open(filter, folders, source.document)).define();
            markup = definition.markup + tag('g', { filter: `url(#${definition.id})` }, markup);
        }
        return { markup, size };
    }

    /** A further drawing on top, centred `at` a point of the frame, or on its middle. */
    #layer(written, { folders, index, count, loop }, [width, height], stage) {
        const layer = { folders, index, count, loop, ...(typeof written === 'string' ? { svg: written } : written) };
        const { markup, size } = this.#compose(layer, stage);
        const [x, y] = layer.at ?? [width / 2, height / 2];
        return tag('g', { transform: `translate(${x - size[0] / 2} ${y - size[1] / 2})` }, markup);
    }
}
