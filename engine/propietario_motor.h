// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine needs from its owner: the concept store, the filing of what it did
// not understand, the topic step and the output writer. The engine calls upward only
// through this interface; the front end implements it, tests record through it.
#include <string_view>

namespace zuk {

class PropietarioMotor {
 public:
  virtual ~PropietarioMotor() = default;

  // Answers from the concepts and returns true when a concept's keys hold the keyword.
  virtual bool buscaconcepto(std::string_view clave) = 0;
  // Remember the text: a question goes to the unanswered questions, anything else to
  // the unknown words. The engine calls aalmacenacad, then asimila, with the same text.
  virtual void aalmacenacad(std::string_view texto) = 0;
  virtual void asimila(std::string_view texto) = 0;
  // A topic of conversation, or a stored question asked back; may say nothing.
  virtual void sacatema() = 0;
  // Shows, logs and speaks a finished reply.
  virtual void escribecad(std::string_view texto) = 0;
};

}  // namespace zuk
