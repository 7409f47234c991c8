#pragma once
// The few error types of the system; every message is Polish and shown to the user as it stands.
#include <stdexcept>
#include <string>

namespace korvante {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number (or not a whole number).
class ConversionError : public Error {
 public:
  using Error::Error;
};

// An input that the program does not compute (a section below its smallest size).
class InputError : public Error {
 public:
  using Error::Error;
};

// A file that cannot be opened or read.
class IoError : public Error {
 public:
  using Error::Error;
};

// No printer, or the printer or PDF file failed.
class PrinterError : public Error {
 public:
  using Error::Error;
};

// A bar layout that cannot be made (the section is too narrow for two bars in a row).
class LayoutError : public Error {
 public:
  using Error::Error;
};

// Inputs whose results are no numbers (a strength of zero, a size beyond the range of a float):
// the sheets would print infinities and NaN.
class CalculationError : public Error {
 public:
  using Error::Error;
};

}  // namespace korvante
