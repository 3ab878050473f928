// The latest result of each job, kept in the user's cache folder so that other checkouts need not bake it again.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import v8 from 'node:v8';
import { Files, hashOf } from './files.js';

export const defaultCacheFolder = path.join(
    process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'),
    'quillmoor-bake',
);

/** Only ever a saving: a cache that cannot be read or written counts as empty. */
export class Cache {
    constructor(folder, out) {
        this.folder = folder;
        this.out = out;
    }

    /** Puts the job's files into the pack and returns their record, provided that `isCurrent(record)`. */
    restore(id, isCurrent) {
        try {
            const { record, contents } = v8.deserialize(fs.readFileSync(this.#entry(id)));
            if (!isCurrent(record)) return null;
            const files = new Files(this.out);
            record.outputs.forEach((name, index) => files.write(name, contents[index]));
            return record;
        } catch {
            return null;
        }
    }

    store(id, record) {
        try {
            const contents = record.outputs.map((name) => fs.readFileSync(path.join(this.out, name)));
            const draft = `${this.#entry(id)}.${process.pid}`;
            fs.mkdirSync(this.folder, { recursive: true });
            fs.writeFileSync(draft, v8.serialize({ record, contents }));
            fs.renameSync(draft, this.#entry(id));
        } catch {
            // The next checkout bakes the job itself.
        }
    }

    #entry(id) {
        return path.join(this.folder, hashOf(id));
    }
}
