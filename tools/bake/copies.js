// The step for files that enter the pack as they are: particles, physics shapes and licences.
import path from 'node:path';
import { listFiles, packageFile } from './files.js';

const packageLicences = {
    'Carter-One.txt': '@expo-google-fonts/carter-one/LICENSE_FONT',
    'Chewy.txt': '@expo-google-fonts/chewy/LICENSE_FONT',
    'Lakki-Reddy.txt': '@fontsource/lakki-reddy/LICENSE',
    'Risque.txt': '@expo-google-fonts/risque/LICENSE_FONT',
};

export function jobs(assets) {
    const folder = (name, target) =>
        listFiles(path.join(assets, name)).map((file) => [file, path.join(target, path.basename(file))]);
    const licences = Object.entries(packageLicences).map(([name, file]) => [packageFile(file), `licenses/${name}`]);
    return [
        { name: 'particles', copies: folder('particles', '') },
        { name: 'shapes', copies: folder('shapes', '') },
        { name: 'licenses', copies: [...folder('licenses', 'licenses'), ...licences] },
    ];
}

export function bake({ copies }, files) {
    for (const [source, target] of copies) files.write(target, files.read(source));
}
