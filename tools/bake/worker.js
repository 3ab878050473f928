// Does one job for bake.js and reports what it read and wrote.
import { Files } from './files.js';

process.once('message', async ({ module, job, out }) => {
    const files = new Files(out, (place) => process.send({ place }));
    const finish = (report) => process.send(report, () => process.disconnect());
    try {
        await (await import(module)).bake(job, files);
        finish({ result: { inputs: files.inputs, outputs: files.outputs } });
    } catch (error) {
        finish({ error: error.message });
    }
});
