# fiztest.wasm and fiztest.js, loaded by the page of packaging/web. The name prompt and the
# «Ошибка» box run loops of their own inside a click's handler; in the browser, which never waits
# inside a handler, that takes asyncify: the call stack is saved and the handler returns until the
# box is done. It doubles the code, which -Os gives back in part.
target_link_options(fiztest PRIVATE "SHELL:-s ASYNCIFY" -Os)
# Qt's own part of the link for an application in the page (its module name, the runtime
# functions its loader calls, embind), as qt_add_executable() would add it.
qt_finalize_target(fiztest)
