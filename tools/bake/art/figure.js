// Writes one element of a document as self-contained SVG: posed, recoloured, with all that it refers to.
import YAML from 'yaml';
import { escapeXml } from '../plist.js';
import { colorPattern, recoloring } from './color.js';
import { applySettings, resolvePose } from './pose.js';

const paints = new Set(['fill', 'stroke', 'stop-color', 'flood-color', 'color', 'style']);
const inherited = /^(fill|stroke|font|text-anchor|letter-spacing|paint-order|color|style|class)/;
const viewports = new Set(['svg', 'symbol']);
const placement = ['x', 'y', 'width', 'height', 'href'];

const numbers = (text) =>
    text
        .trim()
        .split(/[\s,]+/)
        .map(Number);
const filtered = (attributes, wanted) => Object.fromEntries(Object.entries(attributes).filter(([key]) => wanted(key)));

export function tag(name, attributes, content = '') {
    const written = Object.entries(attributes).filter(([key, value]) => value != null && !key.startsWith('data-'));
    return `<${name}${written.map(([key, value]) => ` ${key}="${escapeXml(value)}"`).join('')}>${content}</${name}>`;
}

/** The [x, y, width, height] that the node is drawn in: its own view box, or the nearest one around it. */
export function viewOf({ attributes, parent }) {
    const view = attributes['data-view'] ?? attributes.viewBox;
    if (view) return numbers(view);
    return parent ? viewOf(parent) : [0, 0, parseFloat(attributes.width), parseFloat(attributes.height)];
}

/** One appearance of an element. Its ids get a prefix of their own, so figures can share a picture. */
export class Figure {
    #written = new Set();
    #wanted = new Set();
    #borrowed = [];

    /** `stage` is { library, art, poses, figures } and common to the picture; `outer` recolours after this figure. */
    constructor(stage, { document, node }, { pose = {}, colors, tone, outer = (color) => color } = {}) {
        Object.assign(this, { stage, document, node, pose });
        this.prefix = `f${stage.figures++}-`;
        const own = recoloring(colors, [tone, pose.tone].filter(Boolean));
        this.recolor = (color) => (own(color) === 'none' ? 'none' : outer(own(color)));
    }

    /** The markup, in the coordinates of the node's view. It inherits from its document what `given` does not set. */
    draw(given = {}) {
        const { node } = this;
        const [x, y, width, height] = viewOf(node);
        let markup = this.#element(node, { asGroup: viewports.has(node.tag), shown: true });
        for (let around = node.parent; around; around = around.parent) {
            const style = filtered(around.attributes, (key) => inherited.test(key) && !(key in given));
            markup = tag('g', this.#rewritten(style), markup);
        }
        const pivot = node.attributes['data-pivot'] ?? `${x + width / 2} ${y + height / 2}`;
        if (this.pose.root) {
            const { transform, attributes } = applySettings(this.pose.root, numbers(pivot));
            markup = tag('g', { transform, ...this.#rewritten(attributes) }, markup);
        }
        return tag('defs', {}, this.#definitions()) + markup;
    }

    /** The node as a definition for others to refer to by `id`. */
    define() {
        return { id: this.#refer(`#${this.node.attributes.id}`), markup: tag('defs', {}, this.#definitions()) };
    }

    #definitions() {
        const styles = this.document.root.children.filter((child) => child.tag === 'style');
        let markup = styles.map((style) => this.#element(style)).join('');
        for (const id of this.#wanted) {
            const node = this.document.byId.get(id);
            if (!node) throw new Error(`${this.document.name} has no element "${id}"`);
            if (!this.#written.has(id)) markup += this.#element(node);
        }
        return markup + this.#borrowed.join('');
    }

    /** The id under which the picture will hold "#id" or "other.svg#id". */
    #refer(reference) {
        if (reference.startsWith('#')) {
            this.#wanted.add(reference.slice(1));
            return this.prefix + reference.slice(1);
        }
        const { id, markup } = new Figure(this.stage, this.#open(reference), { outer: this.recolor }).define();
        this.#borrowed.push(markup);
        return id;
    }

    #open(reference) {
        return this.stage.library.open(reference, [this.document.folder, this.stage.art], this.document);
    }

    #rewritten(attributes, keepsColors) {
        const rewrite = (key, value) => {
            if (key === 'id') return this.prefix + value;
            if (key === 'href') return value.startsWith('data:') ? value : `#${this.#refer(value)}`;
            return value.replace(/url\(['"]?([^)'"]+)['"]?\)|(?:(?!url\().)+/gs, (text, reference) => {
                if (reference) return `url(#${this.#refer(reference)})`;
                return paints.has(key) && !keepsColors ? text.replace(colorPattern, this.recolor) : text;
            });
        };
        return Object.fromEntries(Object.entries(attributes).map(([key, value]) => [key, rewrite(key, `${value}`)]));
    }

    /** Whether the drawing has this element, or a named inclusion that shares its pose does. */
    #offers(id) {
        const sharing = [...this.document.byId.values()].filter(({ attributes }) => 'data-share-pose' in attributes);
        const documents = [this.document, ...sharing.map(({ attributes }) => this.#open(attributes.href).document)];
        return documents.some(({ byId }) => byId.has(id));
    }

    /** Whether the pose picks this alternative of a slot. Undefined when it picks none that the drawing has. */
    #isChosen({ id, 'data-slot': slot }) {
        const choice = this.pose[slot];
        if (typeof choice !== 'string') return undefined;
        const chosen = [`${slot}-${choice}`, choice].find((name) => this.#offers(name));
        return chosen || choice === 'none' ? id === chosen : undefined;
    }

    #posed(node) {
        const attributes = { ...node.attributes };
        const chosen = attributes['data-slot'] && this.#isChosen(attributes);
        if (chosen !== undefined) attributes.display = chosen ? 'inline' : 'none';

        const settings = this.pose[attributes.id];
        if (typeof settings !== 'object' || attributes.id === 'root') return { attributes, settings: {} };
        const applied = applySettings(settings, numbers(attributes['data-pivot'] ?? '0 0'));
        const transform = `${attributes.transform ?? ''} ${applied.transform}`;
        return { attributes: { ...attributes, transform, ...applied.attributes }, settings };
    }

    #element(node, { asGroup, shown, keepsColors } = {}) {
        if (typeof node === 'string') return escapeXml(node);
        let { attributes, settings } = this.#posed(node);
        if (shown) delete attributes.display;
        if (attributes.display === 'none') return '';
        this.#written.add(attributes.id);
        keepsColors ||= node.tag === 'mask' || 'data-keep-colors' in attributes;

        const isOwnFigure = settings.pose || ['pose', 'colors', 'tone'].some((key) => `data-${key}` in attributes);
        if (node.tag === 'use' && (isOwnFigure || !attributes.href.startsWith('#'))) {
            return this.#inclusion(attributes, settings, keepsColors);
        }
        // Definitions are written when something refers to them, so a frame costs only what it shows.
        const children = node.children.filter((child) => child.tag !== 'defs' && child.tag !== 'symbol');
        const content = settings.text ?? children.map((child) => this.#element(child, { keepsColors })).join('');
        if (asGroup) attributes = filtered(attributes, (key) => key !== 'viewBox' && !placement.includes(key));
        return tag(asGroup ? 'g' : node.tag, this.#rewritten(attributes, keepsColors), content);
    }

    /** A <use> of another file, of a prop, or of an element in a pose or colours of its own. */
    #inclusion(attributes, settings, keepsColors) {
        const option = (name) => YAML.parse(attributes[`data-${name}`] ?? '') ?? undefined;
        const target = this.#open(attributes.href);
        const { root, tone, ...parts } = this.pose;
        const shared = 'data-share-pose' in attributes ? parts : undefined;
        const content = new Figure(this.stage, target, {
            pose: resolvePose([option('pose'), shared, settings.pose], this.stage.poses),
            colors: option('colors'),
            tone: option('tone'),
            outer: keepsColors ? undefined : this.recolor,
        }).draw(attributes);

        const { x = 0, y = 0, width, height } = attributes;
        let transform = `translate(${x} ${y})`;
        if (width || height || viewports.has(target.node.tag)) {
            const [left, top, viewWidth, viewHeight] = viewOf(target.node);
            const fits = [width / viewWidth, height / viewHeight].filter(Boolean);
            const scale = fits.length ? Math.min(...fits) : 1;
            const slack = (room, extent) => (room ? (room - extent * scale) / 2 : 0);
            transform += ` translate(${slack(width, viewWidth)} ${slack(height, viewHeight)})`;
            transform += ` scale(${scale}) translate(${-left} ${-top})`;
        }
        const own = filtered(attributes, (key) => !placement.includes(key));
        return tag('g', this.#rewritten(own, keepsColors), tag('g', { transform }, content));
    }
}
