// Plays a score in ABC notation on sampled instruments.
import fs from 'node:fs';
import path from 'node:path';
import { sampleRate, amplify, foldIntoLoop, joinAtCalm, loudness, samplesIn, trimTail } from './signal.js';
import { inScratchFolder, run, splitChannels } from './programs.js';

const soundFont = '/usr/share/sounds/sf2/FluidR3_GM.sf2';

/** Every piece is brought to this many decibels. */
const targetLoudness = -16;

const synthSettings = {
    'synth.dynamic-sample-loading': 1,
    'synth.chorus.active': 0,
    'synth.reverb.room-size': 0.6,
    'synth.reverb.damp': 0.35,
    'synth.reverb.level': 0.7,
};

export function headerField(score, letter) {
    const field = score.match(new RegExp(`^${letter}:(.+)$`, 'm'));
    if (!field) throw new Error(`the score has no ${letter}: line`);
    return field[1].trim();
}

/** The tick at which the longest track of a MIDI file ends. */
function lastTick(midi) {
    let at = 14, last = 0;
    const number = () => {
        let value = 0;
        do value = value * 128 + (midi[at] & 127);
        while (midi[at++] & 128);
        return value;
    };
    while (at < midi.length) {
        const end = at + 8 + midi.readUInt32BE(at + 4);
        let tick = 0;
        for (at += 8; at < end; ) {
            tick += number();
            const status = midi[at++];
            if (status === 0xff) at++;
            const size = status >= 0xf0 ? number() : status >= 0xc0 && status < 0xe0 ? 1 : 2;
            at += size;
        }
        last = Math.max(last, tick);
    }
    return last;
}

/** Up to the last bar line, in whole eighth notes at the score's one tempo. */
function secondsOf(score, midi) {
    const [, count, division, perMinute] = headerField(score, 'Q').match(/(\d+)\/(\d+)=(\d+)/);
    const eighths = Math.round((2 * lastTick(midi)) / midi.readUInt16BE(12));
    return ((eighths / 8) * (division / count) * 60) / perMinute;
}

/** The score as it sounds, with the ring of its last notes, and its length without that. */
function perform(score) {
    return inScratchFolder((folder) => {
        const [abc, midi, raw] = ['score.abc', 'score.mid', 'score.raw'].map((name) => path.join(folder, name));
        fs.writeFileSync(abc, score);
        const complaint = run('abc2midi', [abc, '-o', midi]).match(/^(Error|Warning).*/m);
        if (complaint) throw new Error(complaint[0]);
        const settings = Object.entries(synthSettings).flatMap(([name, value]) => ['-o', `${name}=${value}`]);
        const output = ['-r', sampleRate, '-T', 'raw', '-O', 'float', '-F', raw];
        run('fluidsynth', ['-niq', ...settings, ...output, soundFont, midi]);
        return { sound: splitChannels(fs.readFileSync(raw), 2), seconds: secondsOf(score, fs.readFileSync(midi)) };
    });
}

/** The mastered stereo sound of a score: a loop, unless its group is "jingle". */
export function renderScore(score) {
    const { sound, seconds } = perform(score);
    const isJingle = headerField(score, 'G') === 'jingle';
    const piece = isJingle ? trimTail(sound) : joinAtCalm(foldIntoLoop(sound, samplesIn(seconds)));
    return amplify(piece, targetLoudness - loudness(piece, isJingle ? seconds : undefined));
}
