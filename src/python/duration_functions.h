#pragma once

#include <span>

#include "python/python.h"

namespace plenvora::python {

// The method items of the six module functions, in the order the module adds them.
std::span<PyMethodDef> duration_functions();

}  // namespace plenvora::python
