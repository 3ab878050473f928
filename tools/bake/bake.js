// Bakes assets/ into the resource pack.
// Usage: node tools/bake/bake.js [--out FOLDER] [--assets FOLDER] [--cache FOLDER] [JOB...]
//
// A step is a module with two exports. `jobs(assets)` lists its pieces of work as plain data, each with a `name`.
// `bake(job, files)` does one of them, reading and writing only through `files` (see Files), which is how we know
// what to redo and what to sweep away next time.
import { fork } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Cache, defaultCacheFolder } from './cache.js';
import { bakerFolder, hashOf, hashOfFile, projectFolder } from './files.js';

const steps = ['sheets.js', 'fonts.js', 'audio.js', 'copies.js', 'texts.js'];

/** Many jobs share sources; each is hashed once. */
const hashes = {};
const currentHash = (file) => (hashes[file] ??= hashOfFile(path.resolve(projectFolder, file)));

/** Records name files from the project's folder, so they hold for any checkout. */
const portable = (data) => JSON.stringify(data).replaceAll(projectFolder + path.sep, '');

/** A module and every module of ours that it imports: a change in any of them outdates the module's jobs. */
function sourcesOf(module, found = new Set()) {
    if (found.has(module)) return found;
    found.add(module);
    for (const [, imported] of fs.readFileSync(module, 'utf8').matchAll(/from '(\.[^']+)'/g)) {
        sourcesOf(path.resolve(path.dirname(module), imported), found);
    }
    return found;
}

async function listTasks(assets) {
    const tasks = [];
    for (const step of steps) {
        const module = path.join(bakerFolder, step);
        const code = [...sourcesOf(module), path.join(bakerFolder, 'package-lock.json')].map(currentHash);
        for (const job of (await import(module)).jobs(assets)) {
            tasks.push({ id: `${step} ${job.name}`, module, job, recipe: hashOf(portable([code, job])) });
        }
    }
    return tasks;
}

function isCurrent(task, record) {
    return (
        record?.recipe === task.recipe &&
        Object.entries(record.inputs).every(([file, hash]) => currentHash(file) === hash)
    );
}

const isInPack = (record, out) => record.outputs.every((file) => fs.existsSync(path.join(out, file)));

/** Workers are processes, not threads: the rasteriser aborts on some drawings, and we want to say on which. */
function runInWorker(task, out) {
    return new Promise((resolve) => {
        const worker = fork(path.join(bakerFolder, 'worker.js'));
        let report = {};
        worker.on('message', (message) => (report = { ...report, ...message }));
        worker.on('close', () => resolve(report));
        worker.send({ ...task, out });
    });
}

/** Gets the task's files into the pack and returns their record, or null after saying what went wrong. */
async function produce(task, out, cache) {
    const cached = cache.restore(task.id, (record) => isCurrent(task, record));
    if (cached) return cached;
    const { result, error = 'the worker crashed', place } = await runInWorker(task, out);
    if (!result) {
        console.error(`bake: ${[task.job.name, place, error].filter(Boolean).join(': ')}`);
        return null;
    }
    const record = { recipe: task.recipe, ...JSON.parse(portable(result)) };
    cache.store(task.id, record);
    return record;
}

/** Does the tasks side by side, noting each success in `records`. Returns the number of failures. */
async function produceAll(tasks, out, cache, records) {
    const queue = [...tasks];
    let failures = 0;
    async function drain() {
        while (queue.length) {
            const task = queue.shift();
            const record = await produce(task, out, cache);
            records[task.id] = record ?? { outputs: records[task.id]?.outputs ?? [] };
            if (!record) failures++;
        }
    }
    await Promise.all(os.cpus().map(drain));
    return failures;
}

const outputsOf = (records) => Object.values(records).flatMap((record) => record.outputs);

async function main() {
    const { values, positionals: names } = parseArgs({
        options: { out: { type: 'string' }, assets: { type: 'string' }, cache: { type: 'string' } },
        allowPositionals: true,
    });
    const out = path.resolve(values.out ?? path.join(projectFolder, 'build/Resources'));
    const tasks = await listTasks(path.resolve(values.assets ?? path.join(projectFolder, 'assets')));
    const wanted = names.map((name) => path.basename(name, '.plist'));
    const unknown = wanted.filter((name) => !tasks.some((task) => task.job.name === name));
    if (unknown.length) throw new Error(`nothing is called ${unknown.join(', ')}`);

    const stateFile = `${out}.state.json`;
    const before = fs.existsSync(stateFile) ? JSON.parse(fs.readFileSync(stateFile, 'utf8')) : {};
    const earlierOutputs = outputsOf(before);
    const records = Object.fromEntries(tasks.filter(({ id }) => before[id]).map(({ id }) => [id, before[id]]));
    const due = tasks
        .filter((task) => !wanted.length || wanted.includes(task.job.name))
        .filter((task) => !isCurrent(task, records[task.id]) || !isInPack(records[task.id], out));
    const failures = await produceAll(due, out, new Cache(values.cache ?? defaultCacheFolder, out), records);

    const outputs = outputsOf(records);
    for (const file of earlierOutputs) {
        if (!outputs.includes(file)) fs.rmSync(path.join(out, file), { force: true });
    }
    fs.mkdirSync(out, { recursive: true });
    fs.writeFileSync(stateFile, JSON.stringify(records));

    const contested = outputs.find((file, index) => outputs.indexOf(file) !== index);
    if (contested) throw new Error(`two jobs write ${contested}`);
    if (failures) throw new Error(`${failures} of ${due.length} jobs failed`);
    if (due.length) console.log(`Baked ${due.length} of ${tasks.length} jobs`);
}

main().catch((error) => {
    console.error(`bake: ${error.message}`);
    process.exitCode = 1;
});
