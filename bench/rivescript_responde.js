// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the lines of standard input with RiveScript-js, one reply a line on standard
// output, as `zuk --consola` does: node rivescript_responde.js MODULES BRAIN.rive
"use strict";
const path = require("path");
const readline = require("readline");
const RiveScript = require(path.join(process.argv[2], "rivescript"));

async function main() {
  const bot = new RiveScript({ utf8: true });
  await bot.loadFile(process.argv[3]);
  bot.sortReplies();
  const lineas = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
  const salida = [];
  for await (const linea of lineas) {
    salida.push(await bot.reply("usuario", linea));
    // One write per reply would measure node's stream, not the engine: flushed in blocks.
    if (salida.length >= 256) process.stdout.write(salida.splice(0).join("\n") + "\n");
  }
  if (salida.length) process.stdout.write(salida.join("\n") + "\n");
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
