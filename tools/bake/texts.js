// The step that merges the rooms' Spanish texts into the game's one table.
import path from 'node:path';
import YAML from 'yaml';
import { listFiles } from './files.js';
import { plist } from './plist.js';

export function jobs(assets) {
    return [{ name: 'texts', sources: listFiles(path.join(assets, 'texts/es'), '.yaml') }];
}

export function bake({ sources }, files) {
    const table = new Map();
    for (const source of sources) {
        const room = path.basename(source);
        files.workingOn(room);
        // The failsafe schema reads everything as text, also NO and 10.
        const texts = YAML.parse(files.text(source), { schema: 'failsafe' }) || {};
        for (const [english, spanish] of Object.entries(texts)) {
            if (typeof spanish !== 'string' || !spanish) throw new Error(`"${english}" has no translation`);
            const earlier = table.get(english);
            if (earlier && earlier.spanish !== spanish) {
                throw new Error(`"${english}" is "${spanish}" here but "${earlier.spanish}" in ${earlier.room}`);
            }
            table.set(english, { spanish, room });
        }
    }
    const entries = [...table].map(([english, { spanish }]) => [english, spanish]);
    files.write('language/string_es.plist', plist(Object.fromEntries(entries)));
}
