// The step that turns the manifests under assets/art into sprite sheets and loose pictures.
import path from 'node:path';
import { buildAtlas } from './art/atlas.js';
import { Easel } from './art/easel.js';
import { bleed, encodePng } from './art/image.js';
import { readManifests } from './art/manifest.js';
import { listFiles, pictureFolder } from './files.js';
import { plist } from './plist.js';

/** Manifests of one name make one sheet together. Those that start with an underscore are only there to be included. */
export function jobs(assets) {
    const art = path.join(assets, 'art');
    const sheets = {};
    for (const file of listFiles(art, '.yaml')) {
        const name = path.basename(file, '.yaml');
        if (!name.startsWith('_')) (sheets[name] ??= { name, art, manifests: [] }).manifests.push(file);
    }
    return Object.values(sheets);
}

export function bake(job, files) {
    const { frames, pictures, pixelsPerPoint } = readManifests(job, files);
    const easel = new Easel(job.art, files);

    for (const [name, drawing] of pictures) {
        files.workingOn(name);
        const density = drawing.pixelsPerPoint ?? pixelsPerPoint;
        files.write(`${pictureFolder}/${name}`, encodePng(bleed(easel.paint(drawing, density)), density));
    }
    if (!frames.size) return;

    const sprites = [...frames].map(([name, drawing]) => {
        files.workingOn(name);
        return { name, image: easel.paint(drawing, pixelsPerPoint), trim: drawing.trim };
    });
    files.workingOn('packing');
    const { page, places } = buildAtlas(sprites);
    const rows = places.map(({ x, y, width, height, left, top }, index) => {
        const { name, image } = sprites[index];
        return [name, [x, y, width, height, left, top, image.width, image.height].join(' ')];
    });
    const texture = `${job.name}_sheet.png`;
    files.write(`${pictureFolder}/${texture}`, encodePng(page, pixelsPerPoint));
    files.write(
        `${pictureFolder}/${job.name}.plist`,
        plist({ texture, pixelsPerPoint, frames: Object.fromEntries(rows) }),
    );
}
