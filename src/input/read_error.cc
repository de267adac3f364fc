/*
 * Builds reading errors and words their location, where a place wins over a cell name.
 */
#include "input/read_error.h"

#include <utility>

namespace rankora {

// The base copies `cause` first; only afterwards is the string moved into the member.
ReadError::ReadError(std::string cell_name, std::string cause)
    : std::runtime_error(cause), cell_name_(std::move(cell_name)), cause_(std::move(cause)) {}

ReadError ReadError::AtPlace(std::string place, std::string cause) {
  ReadError error("", std::move(cause));
  error.place_ = std::move(place);
  return error;
}

std::string ReadError::location() const { return place_.empty() ? "cell " + cell_name_ : place_; }

}  // namespace rankora
