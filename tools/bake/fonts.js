// The step for the TrueType and bitmap fonts listed in assets/fonts/fonts.yaml.
import fs from 'node:fs';
import path from 'node:path';
import YAML from 'yaml';
import { packageFile, pictureFolder } from './files.js';
import { bitmapFont } from './fonts/bitmap.js';
import { withLineMetrics } from './fonts/truetype.js';

export function jobs(assets) {
    const list = path.join(assets, 'fonts/fonts.yaml');
    return fs.existsSync(list) ? [{ name: 'fonts', list }] : [];
}

export function bake({ list }, files) {
    const { trueType = {}, bitmap = {} } = YAML.parse(files.text(list));
    for (const [name, { face, line }] of Object.entries(trueType)) {
        files.workingOn(name);
        const font = files.read(packageFile(face));
        files.write(name, line ? withLineMetrics(font, ...line) : font);
    }
    for (const [name, style] of Object.entries(bitmap)) {
        files.workingOn(name);
        const pageName = `${path.basename(name, '.fnt')}_font.png`;
        const { description, page } = bitmapFont(files.read(packageFile(style.face)), style, pageName);
        files.write(`${pictureFolder}/${name}`, description);
        files.write(`${pictureFolder}/${pageName}`, page);
    }
}
