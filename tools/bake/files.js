// Where things are, and the record of what a job touches.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const bakerFolder = path.dirname(fileURLToPath(import.meta.url));
export const projectFolder = path.resolve(bakerFolder, '../..');

/** The folder of the pack that holds all pictures. */
export const pictureFolder = '2048_1536';

export const packageFile = (name) => path.join(bakerFolder, 'node_modules', name);

export const hashOf = (data) => createHash('sha1').update(data).digest('hex');

/** Null for a missing file. */
export const hashOfFile = (file) => (fs.existsSync(file) ? hashOf(fs.readFileSync(file)) : null);

/** Every file under the folder whose name has the ending, sorted. A missing folder is empty. */
export function listFiles(folder, ending = '') {
    if (!fs.existsSync(folder)) return [];
    return fs
        .readdirSync(folder, { withFileTypes: true })
        .flatMap((entry) => {
            const file = path.join(folder, entry.name);
            return entry.isDirectory() ? listFiles(file, ending) : file;
        })
        .filter((file) => file.endsWith(ending))
        .sort();
}

/** A job's way to its sources and into the pack. */
export class Files {
    inputs = {};
    outputs = [];

    /** `workingOn(place)` is told what the job is busy with, for the error message should it fail. */
    constructor(out, workingOn = () => {}) {
        this.out = out;
        this.workingOn = workingOn;
    }

    read(file) {
        const data = fs.readFileSync(file);
        this.inputs[file] = hashOf(data);
        return data;
    }

    text(file) {
        return this.read(file).toString('utf8');
    }

    /** The full path of `name` in the first of the folders that has it. */
    find(name, folders) {
        const file = folders.map((folder) => path.resolve(folder, name)).find((file) => fs.existsSync(file));
        if (!file) throw new Error(`there is no file ${name}`);
        return file;
    }

    /** `name` is a path within the pack. */
    write(name, data) {
        const file = path.join(this.out, name);
        fs.mkdirSync(path.dirname(file), { recursive: true });
        fs.writeFileSync(file, data);
        this.outputs.push(name);
    }
}
