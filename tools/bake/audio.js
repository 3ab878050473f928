// The step for sound: scores become the music in canciones/, and recipes the effects in efectos/.
import path from 'node:path';
import { encode } from './audio/programs.js';
import { headerField, renderScore } from './audio/score.js';
import { renderEffect } from './audio/synth.js';
import { listFiles } from './files.js';

export function jobs(assets) {
    const folder = (kind, ending) =>
        listFiles(path.join(assets, kind), ending).map((source) => ({
            name: `${kind}-${path.basename(source, ending)}`,
            kind,
            source,
        }));
    return [...folder('sound', '.json'), ...folder('music', '.abc')];
}

function bakeMusic(score, files) {
    const name = headerField(score, 'F');
    files.write(`canciones/${name}`, encode(renderScore(score), name));
}

function bakeEffects(recipes, files) {
    for (const [name, recipe] of Object.entries(recipes)) {
        files.workingOn(name);
        files.write(`efectos/${name}`, encode(renderEffect(recipe), name));
    }
}

export function bake({ kind, source }, files) {
    if (kind === 'music') bakeMusic(files.text(source), files);
    else bakeEffects(JSON.parse(files.text(source)), files);
}
