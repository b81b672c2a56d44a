// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A brain grown by synthetic entries, for the benchmarks that measure the engine and the
// program at three sizes.
#include <string>

namespace zuk::banco {

// The shipped pattern file (scrambled, as bot.qzml is kept) with n entries of made-up
// words added to "<Afirmativos>", shaped like the shipped ones: a three-word containment
// pattern and a reply line of three alternatives of about 140 characters in all.
std::string patronesConEntradas(int n);

}  // namespace zuk::banco
