// Draws a sheet's frames and pictures side by side with their names and sizes. scripts/contact-sheet runs it.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Easel, rasterise } from './art/easel.js';
import { tag } from './art/figure.js';
import { encodePng } from './art/image.js';
import { readManifests } from './art/manifest.js';
import { Files, projectFolder } from './files.js';
import { escapeXml } from './plist.js';
import { jobs } from './sheets.js';

const usage = 'usage: scripts/contact-sheet SHEET [REGEX] [--zoom PIXELS_PER_POINT] [--out FILE.png] [--back COLOUR]';
const pageWidth = 1600;
const gap = 8;
const labelHeight = 28;
const letterWidth = 5.6;

function cell({ name, image }, x, y, zoom) {
    const { width, height } = image;
    const href = `data:image/png;base64,${encodePng(image, zoom).toString('base64')}`;
    const label = (text, line, fill) => tag('text', { x, y: y + height + 12 * line, fill, 'font-size': 12 }, text);
    return (
        tag('rect', { x, y, width, height, fill: '#fff', opacity: 0.08 }) +
        tag('image', { x, y, width, height, href }) +
        label(escapeXml(name), 1, '#fff') +
        label(`${+(width / zoom).toFixed(1)} x ${+(height / zoom).toFixed(1)}`, 2, '#ffd23f')
    );
}

function page(pictures, zoom, background) {
    let [x, y, bottom, markup] = [gap, gap, gap, ''];
    for (const picture of pictures) {
        const width = Math.max(picture.image.width, Math.ceil(picture.name.length * letterWidth), 50);
        if (x + width > pageWidth && x > gap) [x, y] = [gap, bottom];
        markup += cell(picture, x, y, zoom);
        x += width + gap;
        bottom = Math.max(bottom, y + picture.image.height + labelHeight + gap);
    }
    return rasterise(tag('rect', { width: pageWidth, height: bottom, fill: background }) + markup, pageWidth, bottom);
}

let place = 'contact-sheet';
try {
    const text = { type: 'string' };
    const { values, positionals } = parseArgs({
        options: { zoom: text, out: text, back: text },
        allowPositionals: true,
    });
    const [sheet = '', filter = ''] = positionals;
    const job = jobs(path.join(projectFolder, 'assets')).find(({ name }) => name === path.parse(sheet).name);
    if (!job) throw new Error(usage);

    const zoom = Number(values.zoom ?? 2);
    const files = new Files(null, (name) => (place = name));
    const { frames, pictures } = readManifests(job, files);
    const easel = new Easel(job.art, files);
    const shown = [...frames, ...pictures]
        .filter(([name]) => new RegExp(filter).test(name))
        .map(([name, drawing]) => {
            place = name;
            return { name: name.replace(/\.png$/, ''), image: easel.paint(drawing, zoom) };
        });
    const out = values.out ?? path.join(projectFolder, 'build/contact', `${job.name}.png`);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, encodePng(page(shown, zoom, values.back ?? '#2f4a52'), 1));
    console.log(out);
} catch (error) {
    console.error(`${place}: ${error.message}`);
    process.exitCode = 1;
}
