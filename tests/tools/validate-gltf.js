// Validates .glb files against the glTF 2.0 format with the reference validator; exits non-zero when any has an error.
// usage: node validate-gltf.js VALIDATOR_DIR FILE...
const path = require("path");
const fs = require("fs");
const validator = require(path.join(path.resolve(process.argv[2]), "node_modules", "gltf-validator"));

async function main() {
    const files = process.argv.slice(3);
    let failed = 0;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { uri: file, maxIssues: 20 });
        const errors = report.issues.numErrors, warnings = report.issues.numWarnings;
        if (errors > 0 || warnings > 0) {
            for (const m of report.issues.messages)
                if (m.severity <= 1) console.log(`${file}: ${m.severity === 0 ? "error" : "warning"} ${m.code} ${m.pointer || ""}: ${m.message}`);
        }
        if (errors > 0 || warnings > 0) ++failed;
    }
    console.log(`${files.length - failed} of ${files.length} models valid`);
    process.exit(failed ? 1 : 0);
}
main().catch((e) => { console.error(e); process.exit(2); });
