// The outside programs that sound passes through.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sampleRate } from './signal.js';

// AAC goes into MP4, which unlike the bare stream records where the sound begins and ends to the sample.
const encodings = {
    '.aac': ['-c:a', 'aac', '-aac_coder', 'fast', '-movie_timescale', sampleRate, '-f', 'mp4'],
    '.mp3': ['-c:a', 'libmp3lame', '-f', 'mp3'],
};
const bitRates = { 1: '96k', 2: '128k' };

export const run = (program, args, input) => execFileSync(program, args, { input, encoding: 'utf8', stdio: 'pipe' });

export function inScratchFolder(work) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillmoor-bake-'));
    try {
        return work(folder);
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
}

/** A sound from the bytes of interleaved 32-bit samples. */
export function splitChannels(bytes, count) {
    const samples = new Float32Array(new Uint8Array(bytes).buffer);
    const sound = Array.from({ length: count }, () => new Float32Array(samples.length / count));
    sound.forEach((channel, side) => {
        for (let i = 0; i < channel.length; i++) channel[i] = samples[i * count + side];
    });
    return sound;
}

function interleave(sound) {
    const samples = new Float32Array(sound.length * sound[0].length);
    sound.forEach((channel, side) => {
        for (let i = 0; i < channel.length; i++) samples[i * sound.length + side] = channel[i];
    });
    return samples;
}

/** The bytes of a sound file in the format that the name's ending stands for. */
export function encode(sound, name) {
    const encoding = encodings[path.extname(name)];
    if (!encoding) throw new Error(`a sound's name must end in ${Object.keys(encodings).join(' or ')}`);
    return inScratchFolder((folder) => {
        const file = path.join(folder, 'sound');
        const input = ['-f', 'f32le', '-ar', sampleRate, '-ac', sound.length, '-i', '-'];
        const output = [...encoding, '-b:a', bitRates[sound.length], '-bitexact', file];
        run('ffmpeg', ['-v', 'error', ...input, ...output], interleave(sound));
        return fs.readFileSync(file);
    });
}
