// SPDX-License-Identifier: GPL-3.0-or-later
// The page's data files behind C's file calls. The page hands the module the files it has
// downloaded (Module.files: name -> Uint8Array) and the program opens, reads, seeks and
// closes them as files of its current directory. Nothing is written: the program only reads.
// This stands in for emscripten's whole file system, which would be most of the script.
mergeInto(LibraryManager.library, {
  // The open files by descriptor: the bytes and the read position.
  $PageFiles: [],

  __syscall_open__deps: ["$PageFiles"],
  __syscall_open: function(path, flags, varargs) {
    var name = UTF8ToString(path).replace(/^(\.\/)+/, "");
    var files = Module["files"] || {};
    if (!Object.prototype.hasOwnProperty.call(files, name)) return -{{{ cDefine("ENOENT") }}};
    if ((flags & 3) != 0) return -{{{ cDefine("EROFS") }}};
    var fd = 3;
    while (PageFiles[fd]) fd++;
    PageFiles[fd] = {bytes: files[name], position: 0};
    return fd;
  },

  fd_read__deps: ["$PageFiles"],
  fd_read: function(fd, iov, iovcnt, pnum) {
    var file = PageFiles[fd];
    if (!file) return {{{ cDefine("EBADF") }}};
    var total = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = HEAP32[(iov + i * 8) >> 2], length = HEAP32[(iov + i * 8 + 4) >> 2];
      var part = file.bytes.subarray(file.position, file.position + length);
      HEAPU8.set(part, ptr);
      file.position += part.length;
      total += part.length;
      if (part.length < length) break;
    }
    HEAP32[pnum >> 2] = total;
    return 0;
  },

  fd_seek__deps: ["$PageFiles"],
  fd_seek: function(fd, {{{ defineI64Param("offset") }}}, whence, newOffset) {
    {{{ receiveI64ParamAsI32s("offset") }}}
    var file = PageFiles[fd];
    if (!file) return {{{ cDefine("ESPIPE") }}};
    var offset = offset_high * 0x100000000 + (offset_low >>> 0);
    var base = whence == 0 ? 0 : whence == 1 ? file.position : file.bytes.length;
    if (base + offset < 0) return {{{ cDefine("EINVAL") }}};
    file.position = base + offset;
    {{{ makeSetValue("newOffset", "0", "file.position", "i64") }}};
    return 0;
  },

  fd_close__deps: ["$PageFiles"],
  fd_close: function(fd) {
    delete PageFiles[fd];
    return 0;
  },

  // Descriptor flags and terminal questions: none of these files is a terminal.
  __syscall_fcntl64: function(fd, cmd, varargs) {
    return 0;
  },
  __syscall_ioctl: function(fd, op, varargs) {
    return -{{{ cDefine("ENOTTY") }}};
  },
});
