#pragma once

// The interpreter's header, with sizes as Py_ssize_t. The build defines Py_LIMITED_API, so only
// the 3.9 stable interface is visible.
#define PY_SSIZE_T_CLEAN
#include <Python.h>
