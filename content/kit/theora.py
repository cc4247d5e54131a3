"""Writes Ogg Theora videos from RGB frames, through Debian's libtheoraenc and libogg called with ctypes, so that the
content build needs no compiled tool of ours.

Frames are sRGB pictures (height, width, 3) of unsigned bytes, both sides a multiple of 16. They are stored as
BT.601 video-range YCbCr with the colour halved both ways (4:2:0), which is what the engine's player reads back.
"""

from __future__ import annotations

import ctypes
from ctypes import POINTER, Structure, c_char_p, c_int, c_long, c_int64, c_ubyte, c_uint32, c_void_p
from pathlib import Path

import numpy as np
from PIL import Image

_SET_KEYFRAME_FREQUENCY_FORCE = 4  # The encoder controls used, from theoraenc.h.
_PF_420 = 0
_SERIAL = 0x4D57  # A fixed stream number, so that two builds give the same bytes.
_STREAM_STATE_BYTES = 4096  # Larger than libogg's stream state, which is only ever handled by pointer here.


class _Info(Structure):
    _fields_ = [("version_major", c_ubyte), ("version_minor", c_ubyte), ("version_subminor", c_ubyte),
                ("frame_width", c_uint32), ("frame_height", c_uint32), ("pic_width", c_uint32),
                ("pic_height", c_uint32), ("pic_x", c_uint32), ("pic_y", c_uint32), ("fps_numerator", c_uint32),
                ("fps_denominator", c_uint32), ("aspect_numerator", c_uint32), ("aspect_denominator", c_uint32),
                ("colorspace", c_int), ("pixel_fmt", c_int), ("target_bitrate", c_int), ("quality", c_int),
                ("keyframe_granule_shift", c_int)]


class _Comment(Structure):
    _fields_ = [("user_comments", POINTER(c_char_p)), ("comment_lengths", POINTER(c_int)), ("comments", c_int),
                ("vendor", c_char_p)]


class _Plane(Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("stride", c_int), ("data", POINTER(c_ubyte))]


class _Packet(Structure):
    _fields_ = [("packet", POINTER(c_ubyte)), ("bytes", c_long), ("b_o_s", c_long), ("e_o_s", c_long),
                ("granulepos", c_int64), ("packetno", c_int64)]


class _Page(Structure):
    _fields_ = [("header", POINTER(c_ubyte)), ("header_len", c_long), ("body", POINTER(c_ubyte)),
                ("body_len", c_long)]


def _libraries():
    # The encoder leans on the decoding library for the shared calls (th_info_init...), which must come first.
    common = ctypes.CDLL("libtheoradec.so.1", mode=ctypes.RTLD_GLOBAL)
    theora = ctypes.CDLL("libtheoraenc.so.1")
    ogg = ctypes.CDLL("libogg.so.0")
    theora.th_encode_alloc.restype = c_void_p
    theora.th_encode_alloc.argtypes = [POINTER(_Info)]
    theora.th_encode_ctl.argtypes = [c_void_p, c_int, c_void_p, ctypes.c_size_t]
    theora.th_encode_flushheader.argtypes = [c_void_p, POINTER(_Comment), POINTER(_Packet)]
    theora.th_encode_ycbcr_in.argtypes = [c_void_p, _Plane * 3]
    theora.th_encode_packetout.argtypes = [c_void_p, c_int, POINTER(_Packet)]
    theora.th_encode_free.argtypes = [c_void_p]
    for name in ("th_info_init", "th_info_clear"):
        getattr(common, name).argtypes = [POINTER(_Info)]
    for name in ("th_comment_init", "th_comment_clear"):
        getattr(common, name).argtypes = [POINTER(_Comment)]
    ogg.ogg_stream_init.argtypes = [c_void_p, c_int]
    ogg.ogg_stream_clear.argtypes = [c_void_p]
    ogg.ogg_stream_packetin.argtypes = [c_void_p, POINTER(_Packet)]
    ogg.ogg_stream_pageout.argtypes = [c_void_p, POINTER(_Page)]
    ogg.ogg_stream_flush.argtypes = [c_void_p, POINTER(_Page)]
    return common, theora, ogg


# Full-range levels (as PIL's conversion gives them) to video range: luma 16..235, colour 16..240 about 128.
_LUMA = np.rint(16 + np.arange(256) * 219 / 255).astype(np.uint8)
_CHROMA = np.rint(128 + (np.arange(256) - 128) * 224 / 255).clip(0, 255).astype(np.uint8)


def rgb_to_ycbcr(rgb: np.ndarray) -> tuple[np.ndarray, np.ndarray, np.ndarray]:
    """The three planes of a frame: luma at full size, blue and red difference at half size each way (each the
    mean of a 2 x 2 block)."""
    picture = Image.fromarray(np.ascontiguousarray(rgb, dtype=np.uint8), "RGB").convert("YCbCr")
    y, cb, cr = picture.split()
    half = (picture.width // 2, picture.height // 2)
    return (_LUMA[np.asarray(y)], _CHROMA[np.asarray(cb.resize(half, Image.BOX))],
            _CHROMA[np.asarray(cr.resize(half, Image.BOX))])


class TheoraWriter:
    """An open video file; `write` each frame in order, then `close`."""

    def __init__(self, path: Path, width: int, height: int, fps: int, quality: int = 48, keyframe_every: int = 48):
        if width % 16 or height % 16:
            raise ValueError(f"{path}: {width} x {height} is not a multiple of 16")
        self._common, self._theora, self._ogg = _libraries()
        self._file = open(path, "wb")
        self.size = (width, height)
        info = _Info()
        self._common.th_info_init(ctypes.byref(info))
        info.frame_width = info.pic_width = width
        info.frame_height = info.pic_height = height
        info.fps_numerator, info.fps_denominator = fps, 1
        info.aspect_numerator = info.aspect_denominator = 1
        info.pixel_fmt = _PF_420
        info.quality = quality
        info.keyframe_granule_shift = 6  # Room for a keyframe at least every 64 frames.
        self._encoder = self._theora.th_encode_alloc(ctypes.byref(info))
        self._common.th_info_clear(ctypes.byref(info))
        if not self._encoder:
            raise RuntimeError(f"{path}: the encoder refused {width} x {height} at {fps} fps")
        # Regular keyframes let a player that falls behind skip ahead instead of decoding every frame.
        frequency = ctypes.c_uint32(keyframe_every)
        self._theora.th_encode_ctl(self._encoder, _SET_KEYFRAME_FREQUENCY_FORCE, ctypes.byref(frequency), 4)
        self._stream = ctypes.create_string_buffer(_STREAM_STATE_BYTES)
        self._ogg.ogg_stream_init(self._stream, _SERIAL)
        self._pending = None  # Frames go in one behind, so that the last one can be marked as the end.
        self._write_headers()

    def _write_headers(self) -> None:
        comment = _Comment()
        self._common.th_comment_init(ctypes.byref(comment))
        packet = _Packet()
        first = True
        while self._theora.th_encode_flushheader(self._encoder, ctypes.byref(comment), ctypes.byref(packet)) > 0:
            self._ogg.ogg_stream_packetin(self._stream, ctypes.byref(packet))
            if first:
                self._pages(flush=True)  # The first header has a page to itself, as Ogg readers expect.
                first = False
        self._pages(flush=True)
        self._common.th_comment_clear(ctypes.byref(comment))

    def _pages(self, flush: bool) -> None:
        page = _Page()
        take = self._ogg.ogg_stream_flush if flush else self._ogg.ogg_stream_pageout
        while take(self._stream, ctypes.byref(page)):
            self._file.write(ctypes.string_at(page.header, page.header_len))
            self._file.write(ctypes.string_at(page.body, page.body_len))

    def _encode(self, planes, last: bool) -> None:
        buffer = (_Plane * 3)()
        for slot, plane in zip(buffer, planes):
            slot.height, slot.width = plane.shape
            slot.stride = plane.shape[1]
            slot.data = plane.ctypes.data_as(POINTER(c_ubyte))
        if self._theora.th_encode_ycbcr_in(self._encoder, buffer) != 0:
            raise RuntimeError("the encoder refused a frame")
        packet = _Packet()
        while self._theora.th_encode_packetout(self._encoder, int(last), ctypes.byref(packet)) > 0:
            self._ogg.ogg_stream_packetin(self._stream, ctypes.byref(packet))
        self._pages(flush=False)

    def write(self, rgb: np.ndarray) -> None:
        if rgb.shape != (self.size[1], self.size[0], 3):
            raise ValueError(f"a frame of {rgb.shape} in a {self.size[0]} x {self.size[1]} video")
        if self._pending is not None:
            self._encode(self._pending, last=False)
        self._pending = tuple(np.ascontiguousarray(p) for p in rgb_to_ycbcr(rgb))

    def close(self) -> None:
        if self._pending is not None:
            self._encode(self._pending, last=True)
            self._pending = None
        self._pages(flush=True)
        self._ogg.ogg_stream_clear(self._stream)
        self._theora.th_encode_free(self._encoder)
        self._file.close()

    def __enter__(self) -> "TheoraWriter":
        return self

    def __exit__(self, *failure) -> None:
        self.close()
