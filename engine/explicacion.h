// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the line that follows "¿qué significa X?" explains X. People do not always
// answer: they go on with what they were saying, greet again, or decline. Keeping such
// a line as X's meaning loses it twice: it goes unanswered, and it comes back later as
// nonsense ("hla: me ha dejado mi novia").
#include <string_view>

namespace zuk {

// True when linea (normalised, a blank at each end) reads as what palabra means: it
// opens as an explanation does ("es…", "significa…", "un…", "cuando…"), or names
// palabra, or is a few words that are no declining and no news of the user's own
// ("un saludo", "dinero"). An awaited answer to a question Vexo asked back (palabra
// holds a blank) is any line.
bool pareceExplicacion(std::string_view linea, std::string_view palabra);

}  // namespace zuk
