#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1, as a school's server would: each file with its type, and
the .br or .gz twin of a file in its place where the browser accepts that encoding.

Usage: serve.py FOLDER PORT     (PORT 0: any free port; the address is printed first either way)
"""
import functools
import io
import http.server
import os
import sys

# The twins in the order they are preferred: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = {part.split(";")[0].strip() for part in
                    self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_twin(path, path + suffix, encoding)
        return super().send_head()

    def send_twin(self, path, twin, encoding):
        with open(twin, "rb") as twin_file:
            body = twin_file.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
