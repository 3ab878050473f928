// The SVG documents that drawings are taken from: our own files, and the Noto props.
import fs from 'node:fs';
import path from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import { packageFile } from '../files.js';

const propPrefix = 'noto:';

/** The element as { tag, attributes, children, parent }. Children are such nodes or strings. */
function toNode(element, parent, byId) {
    const attributes = Object.fromEntries(
        Array.from(element.attributes, ({ name, value }) => [name.replace('xlink:', ''), value]).filter(
            ([name]) => !name.startsWith('xmlns') && (!name.includes(':') || name.startsWith('xml:')),
        ),
    );
    const node = { tag: element.tagName, attributes, children: [], parent };
    if (attributes.id) byId.set(attributes.id, node);
    for (const child of Array.from(element.childNodes)) {
        if (child.tagName && !child.tagName.includes(':')) node.children.push(toNode(child, node, byId));
        else if (child.nodeName === '#text' || child.nodeName === '#cdata-section') node.children.push(child.data);
    }
    return node;
}

function parse(source, name) {
    const byId = new Map();
    const onError = (level, message) => {
        throw new Error(`${name}: ${message}`);
    };
    const root = toNode(new DOMParser({ onError }).parseFromString(source, 'text/xml').documentElement, null, byId);
    return { name, root, byId };
}

/** Opens each document once. */
export class Library {
    #documents = new Map();
    #props;

    constructor(files) {
        this.files = files;
    }

    /** The { document, node } of "file.svg", "file.svg#id" or "noto:name"; with `home`, also of "#id". */
    open(reference, folders, home) {
        const [name, id] = reference.split('#');
        const document = name ? this.#document(name, folders) : home;
        const node = id ? document.byId.get(id) : document.root;
        if (!node) throw new Error(`${document.name} has no element "${id}"`);
        return { document, node };
    }

    #document(name, folders) {
        const isProp = name.startsWith(propPrefix);
        const key = isProp ? name : this.files.find(name, folders);
        if (!this.#documents.has(key)) {
            const source = isProp ? this.#prop(name.slice(propPrefix.length)) : this.files.text(key);
            this.#documents.set(key, { ...parse(source, name), folder: path.dirname(key) });
        }
        return this.#documents.get(key);
    }

    #prop(name) {
        const set = (this.#props ??= JSON.parse(fs.readFileSync(packageFile('@iconify-json/noto/icons.json'), 'utf8')));
        const icon = set.icons[name] ?? set.icons[set.aliases[name]?.parent];
        if (!icon) throw new Error(`there is no prop "${name}"`);
        const { left = 0, top = 0, width, height, body } = { ...set, ...icon };
        return `<svg xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="${left} ${top} ${width} ${height}">${body}</svg>`;
    }
}
