// Runs the baker on tiny asset folders and reads the pack back the way the engine does.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { bakerFolder, projectFolder } from '../../tools/bake/files.js';

const red = [255, 0, 0, 255];
const blue = [0, 0, 255, 255];

const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">${content}</svg>`;
const puppet = svg(`
    <rect id="arm" data-pivot="10 10" x="12" y="9" width="6" height="2" fill="#f00"/>
    <rect id="eyes-open" data-slot="eyes" width="2" height="2" fill="#f00"/>
    <rect id="eyes-shut" data-slot="eyes" width="2" height="2" fill="#00f" display="none" data-keep-colors=""/>`);

/** A temporary assets folder and the pack baked from it. */
class Workshop {
    constructor(context, sources) {
        this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bake-'));
        context.after(() => fs.rmSync(this.folder, { recursive: true }));
        this.write(sources);
    }

    write(sources) {
        for (const [name, text] of Object.entries(sources)) {
            const file = path.join(this.folder, 'assets', name);
            fs.mkdirSync(path.dirname(file), { recursive: true });
            fs.writeFileSync(file, text);
        }
    }

    run() {
        const folders = ['assets', 'cache', 'out'].flatMap((name) => [`--${name}`, path.join(this.folder, name)]);
        return spawnSync(process.execPath, [path.join(bakerFolder, 'bake.js'), ...folders], { encoding: 'utf8' });
    }

    bake() {
        const { status, stdout, stderr } = this.run();
        assert.equal(status, 0, stderr);
        return stdout;
    }

    path(name) {
        return path.join(this.folder, 'out', name);
    }

    picture(name) {
        const png = fs.readFileSync(this.path(`2048_1536/${name}`));
        const chunk = (type) => png.subarray(png.indexOf(type) + 4);
        const stride = chunk('IHDR').readUInt32BE(0) * 4 + 1;
        const rows = zlib.inflateSync(chunk('IDAT'));
        for (let i = stride; i < rows.length; i++) rows[i] += rows[i - stride];
        return {
            dotsPerInch: Math.round(chunk('pHYs').readUInt32BE(0) * 0.0254),
            at: (x, y) => [...rows.subarray(y * stride + 1 + 4 * x).subarray(0, 4)],
        };
    }

    /** The sheet's frames by name. `at` takes points of the untrimmed frame, and gives null where it was trimmed. */
    sheet(name) {
        const page = this.picture(`${name}_sheet.png`);
        const rows = fs
            .readFileSync(this.path(`2048_1536/${name}.plist`), 'utf8')
            .matchAll(/<key>(.*)<\/key><string>([\d ]+)</g);
        const frames = {};
        for (const [, key, numbers] of rows) {
            const [x, y, width, height, left, top, ...size] = numbers.split(' ').map(Number);
            const at = (across, down) => {
                const [column, row] = [2 * across - left, 2 * down - top];
                return column >= 0 && column < width && row >= 0 && row < height ? page.at(x + column, y + row) : null;
            };
            frames[key] = { x, y, width, height, left, top, size, at };
        }
        return frames;
    }
}

test('frames are trimmed, stored once, and free of seams and dark fringes', (context) => {
    const shop = new Workshop(context, {
        'art/dot.svg': svg('<rect x="5" y="8" width="4" height="2" fill="#f00" opacity=".5"/>'),
        'art/sky.svg': svg('<rect width="20" height="20" fill="#00f"/>'),
        'art/s.yaml': 'frames: {dot: dot.svg, moved: {svg: dot.svg, pose: {root: {x: 3}}}, sky: sky.svg}',
        'art/more/s.yaml': 'pictures: {loose.png: {svg: sky.svg, pixelsPerPoint: 3}}',
    });
    shop.bake();
    const { dot, moved, sky } = shop.sheet('s');
    assert.deepEqual([dot.width, dot.height, dot.left, dot.top, dot.size], [10, 6, 9, 15, [40, 40]]);
    assert.deepEqual([moved.x, moved.y, moved.left], [dot.x, dot.y, 15]);
    assert.deepEqual(dot.at(6, 9), [255, 0, 0, 128]);
    assert.deepEqual(dot.at(4.5, 9), [255, 0, 0, 0]);
    assert.deepEqual(shop.picture('s_sheet.png').at(sky.x - 1, sky.y + sky.height), blue);
    assert.deepEqual(
        ['s_sheet.png', 'loose.png'].map((name) => shop.picture(name).dotsPerInch),
        [144, 216],
    );
});

test('no frame of a crowded sheet is painted over by another', (context) => {
    const sizes = Array.from({ length: 80 }, (_, n) => [1 + ((n * 7) % 23), 1 + ((n * 11) % 17)]);
    const hex = (n) => n.toString(16).padStart(6, '0');
    const rows = sizes.map((size, n) => `  f${n}: {svg: tile.svg, size: [${size}], colors: {"#f00": "#${hex(n)}"}}`);
    const shop = new Workshop(context, {
        'art/tile.svg': svg('<rect width="20" height="20" fill="#f00"/>'),
        'art/s.yaml': `frames:\n${rows.join('\n')}`,
    });
    shop.bake();
    const [frames, page] = [shop.sheet('s'), shop.picture('s_sheet.png')];
    sizes.forEach((_, n) => {
        const { x, y, width, height } = frames[`f${n}`];
        for (let row = y - 1; row <= y + height; row++) {
            for (let column = x - 1; column <= x + width; column++)
                assert.deepEqual(page.at(column, row), [0, 0, n, 255]);
        }
    });
});

test('a shared list tweens, loops, swaps slots and tones a puppet', (context) => {
    const shop = new Workshop(context, {
        'art/puppet.svg': puppet,
        'art/_moves.yaml': `
            poses: {rest: {}, up: {arm: 180, eyes: shut, tail: 5}}
            frames:
              $who_once_%d: {first: 1, count: 3, keys: [rest, up]}
              $who_loop_%d: {count: 4, loop: true, keys: [rest, up]}
              $who_dark: {pose: up, tone: {ramp: ["#0f0"]}}`,
        'art/s.yaml': '{include: _moves.yaml, vars: {who: fox}, defaults: {svg: puppet.svg}}',
    });
    shop.bake();
    const frames = shop.sheet('s');
    const [east, south, west] = [
        [16, 10],
        [10, 16],
        [4, 10],
    ];
    const arms = {
        once_1: east,
        once_2: south,
        once_3: west,
        loop_0: east,
        loop_1: south,
        loop_2: west,
        loop_3: south,
    };
    for (const [name, tip] of Object.entries(arms)) assert.deepEqual(frames[`fox_${name}`].at(...tip), red, name);
    assert.equal(Object.keys(frames).length, 8);
    assert.deepEqual([frames.fox_once_1.at(1, 1), frames.fox_once_3.at(1, 1)], [red, blue]);
    assert.deepEqual([frames.fox_dark.at(...west), frames.fox_dark.at(1, 1)], [[0, 255, 0, 255], blue]);
});

test('a drawing includes and poses another whose ids are the same as its own', (context) => {
    const paint = (color) => `<linearGradient id="paint"><stop stop-color="${color}"/></linearGradient>`;
    const shop = new Workshop(context, {
        'art/guest.svg': svg(
            `<defs>${paint('#00f')}</defs><rect id="part" width="10" height="10" fill="url(#paint)"/>`,
        ),
        'art/host.svg': svg(`<defs>${paint('#f00')}</defs><rect id="part" width="5" height="5" fill="url(#paint)"/>
            <use id="guest" href="guest.svg" x="10" y="10" width="10"/>
            <g opacity=".5"><rect x="300" width="5" height="5"/><rect x="302" width="5" height="5"/></g>`),
        'art/s.yaml': 'frames: {scene: {svg: host.svg, pose: {guest: {pose: {part: {x: 10}}}}}}',
    });
    shop.bake();
    const { scene } = shop.sheet('s');
    assert.deepEqual([scene.at(2, 2), scene.at(17, 12), scene.at(12, 12)[3]], [red, blue, 0]);
});

test('only what changed is baked again, and what is no longer made is swept away', (context) => {
    const shop = new Workshop(context, {
        'art/inner.svg': svg('<rect width="20" height="20" fill="#f00"/>'),
        'art/outer.svg': svg('<use href="inner.svg"/>'),
        'art/puppet.svg': puppet,
        'art/a.yaml': 'frames: {f: outer.svg}',
        'art/b.yaml': 'pictures: {old.png: puppet.svg}',
    });
    shop.bake();
    assert.equal(shop.bake(), '');

    shop.write({ 'art/inner.svg': svg('<rect width="20" height="20" fill="#00f"/>') });
    assert.match(shop.bake(), /Baked 1 of/);
    assert.deepEqual(shop.sheet('a').f.at(5, 5), blue);

    shop.write({ 'art/b.yaml': 'pictures: {new.png: puppet.svg}' });
    fs.rmSync(shop.path('2048_1536/a.plist'));
    shop.bake();
    assert.deepEqual(fs.readdirSync(shop.path('2048_1536')).sort(), ['a.plist', 'a_sheet.png', 'new.png']);
    assert.deepEqual(shop.sheet('a').f.at(5, 5), blue);
});

test('mistakes in the sources are named, and fail every bake until they are mended', (context) => {
    const mistakes = {
        'frames: {f: nowhere.svg}': /s0: f: there is no file nowhere.svg/,
        'frames: {f: puppet.svg#leg}': /no element "leg"/,
        'frames: {f: {svg: puppet.svg, pose: dance}}': /no pose "dance"/,
        'frames: {f: {svg: puppet.svg, sise: 3}}': /unknown option "sise"/,
        'frames: {f_%d: puppet.svg}': /needs a count/,
        'frames: {f_0: puppet.svg, f_%d: {svg: puppet.svg, count: 1}}': /f_0 is defined twice/,
        'frames: {f: {svg: puppet.svg, size: [2100, 1], trim: false}}': /do not fit/,
    };
    const shop = new Workshop(context, {
        ...Object.fromEntries(Object.keys(mistakes).map((manifest, n) => [`art/s${n}.yaml`, manifest])),
        'art/puppet.svg': puppet,
        'texts/es/map.yaml': 'OPEN: ABRIR',
        'texts/es/ui.yaml': 'OPEN: ABIERTO',
    });
    for (const { status, stderr } of [shop.run(), shop.run()]) {
        assert.equal(status, 1);
        for (const message of [...Object.values(mistakes), /"ABIERTO" here but "ABRIR" in map.yaml/]) {
            assert.match(stderr, message);
        }
    }
});

test("the rooms' texts are merged as plain text", (context) => {
    const shop = new Workshop(context, {
        'texts/es/a.yaml': 'NO: NO\n10: 10',
        'texts/es/b.yaml': 'NO: NO\nA & B: A < B',
    });
    shop.bake();
    const entries = fs.readFileSync(shop.path('language/string_es.plist'), 'utf8').match(/<key>.*/g);
    assert.deepEqual(entries.sort(), [
        '<key>10</key><string>10</string>',
        '<key>A &amp; B</key><string>A &lt; B</string>',
        '<key>NO</key><string>NO</string>',
    ]);
});

test('every bitmap font has the Spanish letters, and its capitals stand on the baseline', (context) => {
    const list = fs.readFileSync(path.join(projectFolder, 'assets/fonts/fonts.yaml'));
    const shop = new Workshop(context, { 'fonts/fonts.yaml': list });
    shop.bake();
    const fonts = fs.readdirSync(shop.path('2048_1536')).filter((name) => name.endsWith('.fnt'));
    assert.equal(fonts.length, 7);
    for (const name of fonts) {
        const font = fs.readFileSync(shop.path(`2048_1536/${name}`), 'utf8');
        const field = (row, key) => Number(font.match(new RegExp(`^${row} .*?\\b${key}=(-?\\d+)`, 'm'))[1]);
        const measure = (letter, key) => field(`char id=${letter.codePointAt(0)}`, key);
        for (const [marked, plain] of ['ÁA', 'ÉE', 'ÍI', 'ÓO', 'ÚU', 'ÑN', 'ñn']) {
            assert.ok(measure(marked, 'height') > measure(plain, 'height'), `${name} ${marked}`);
        }
        const belowBase = measure('H', 'yoffset') + measure('H', 'height') - field('common', 'base');
        assert.ok(belowBase >= 0 && belowBase < measure('H', 'height') / 4, name);
    }
});
