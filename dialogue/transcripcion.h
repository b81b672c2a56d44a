// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transcript txtsalida (every line of the conversation) and the display salidareal
// that types it out one character per tick of tmrescribe. The transcript is kept once,
// as one text; the display is how much of it has been typed. The windows only show the
// display.
//
// Where no display types the transcript out and nothing saves it whole (the console,
// which prints every line as it is written), only its most recent lines are kept, so a
// conversation of any length costs bounded memory.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class Transcripcion {
 public:
  // What the tail-only transcript keeps at least: the lines of its last kCola bytes.
  static constexpr std::size_t kCola = 64 * 1024;

  Transcripcion() = default;

  // From now on only the most recent lines are kept, and nothing is typed out.
  void conservaSoloLaCola();

  void anadeLinea(std::string_view linea);

  // The lines, live: a view that follows the transcript as lines are added. Its indices
  // count every line ever added; a line no longer kept reads as the empty text.
  class Lineas {
   public:
    // Walks the lines kept, oldest first.
    class iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = std::string;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = std::string;

      iterator(const Transcripcion& t, std::size_t i) : t_(&t), i_(i) {}
      std::string operator*() const { return Lineas(*t_)[i_]; }
      iterator& operator++() {
        ++i_;
        return *this;
      }
      iterator operator++(int) {
        iterator antes = *this;
        ++i_;
        return antes;
      }
      bool operator==(const iterator& otro) const { return i_ == otro.i_; }

     private:
      const Transcripcion* t_;
      std::size_t i_;
    };

    explicit Lineas(const Transcripcion& t) : t_(&t) {}
    iterator begin() const { return {*t_, t_->olvidadas_}; }
    iterator end() const { return {*t_, size()}; }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string operator[](std::size_t i) const;
    std::string back() const { return (*this)[size() - 1]; }
    // A copy of the lines kept, in order.
    operator std::vector<std::string>() const;
    bool operator==(const std::vector<std::string>& otras) const;

   private:
    const Transcripcion* t_;
  };
  Lineas lineas() const { return Lineas(*this); }

  // The transcript's whole text: every line kept, each followed by CR LF.
  const std::string& texto() const { return texto_; }

  // The display starts with one line holding a blank and trails the transcript by one
  // character per tick; its copy starts at the transcript's second character.
  std::string pantalla() const;
  // One tick of tmrescribe: the character it typed, appended to the display, or nothing
  // when the display has caught up. A widget appends that one character.
  std::optional<char> tmrescribeTimer();

 private:
  std::string texto_;
  std::vector<std::size_t> inicios_;  // where each kept line starts in texto_
  std::size_t olvidadas_ = 0;         // lines dropped from the front
  std::size_t tecleados_ = 0;         // transcript characters the display shows
  bool soloCola_ = false;
};

}  // namespace zuk
