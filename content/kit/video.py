"""Writes Ogg Theora video from RGB frames, and reads it back, through the system's libtheoraenc, libtheoradec and
libogg called with ctypes, so that the content build needs no compiled tool of ours.

Frames are sRGB (height, width, 3) uint8 arrays whose sides are multiples of 16. They are stored as BT.601
video-range Y'CbCr with the colour halved both ways (4:2:0), which is what the engine's player reads back.
"""

from __future__ import annotations

import ctypes
from ctypes import POINTER, byref, c_char_p, c_int, c_int64, c_long, c_ubyte, c_uint32, c_void_p
from pathlib import Path

import numpy as np
from PIL import Image

_ogg = ctypes.CDLL("libogg.so.0", mode=ctypes.RTLD_GLOBAL)
_common = ctypes.CDLL("libtheoradec.so.1", mode=ctypes.RTLD_GLOBAL)  # th_info and th_comment live here.
_theora = ctypes.CDLL("libtheoraenc.so.1")

TH_PF_420 = 0
TH_CS_UNSPECIFIED = 0
TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE = 4


class _Info(ctypes.Structure):
    _fields_ = [("version_major", c_ubyte), ("version_minor", c_ubyte), ("version_subminor", c_ubyte),
                ("frame_width", c_uint32), ("frame_height", c_uint32), ("pic_width", c_uint32),
                ("pic_height", c_uint32), ("pic_x", c_uint32), ("pic_y", c_uint32), ("fps_numerator", c_uint32),
                ("fps_denominator", c_uint32), ("aspect_numerator", c_uint32), ("aspect_denominator", c_uint32),
                ("colorspace", c_int), ("pixel_fmt", c_int), ("target_bitrate", c_int), ("quality", c_int),
                ("keyframe_granule_shift", c_int)]


class _Comment(ctypes.Structure):
    _fields_ = [("user_comments", POINTER(c_char_p)), ("comment_lengths", POINTER(c_int)), ("comments", c_int),
                ("vendor", c_char_p)]


class _Plane(ctypes.Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("stride", c_int), ("data", POINTER(c_ubyte))]


class _Packet(ctypes.Structure):
    _fields_ = [("packet", POINTER(c_ubyte)), ("bytes", c_long), ("b_o_s", c_long), ("e_o_s", c_long),
                ("granulepos", c_int64), ("packetno", c_int64)]


class _Page(ctypes.Structure):
    _fields_ = [("header", POINTER(c_ubyte)), ("header_len", c_long), ("body", POINTER(c_ubyte)),
                ("body_len", c_long)]


_theora.th_encode_alloc.restype = c_void_p
_theora.th_encode_alloc.argtypes = [POINTER(_Info)]
_theora.th_encode_flushheader.argtypes = [c_void_p, POINTER(_Comment), POINTER(_Packet)]
_theora.th_encode_ycbcr_in.argtypes = [c_void_p, _Plane * 3]
_theora.th_encode_packetout.argtypes = [c_void_p, c_int, POINTER(_Packet)]
_theora.th_encode_free.argtypes = [c_void_p]
_theora.th_encode_ctl.argtypes = [c_void_p, c_int, c_void_p, ctypes.c_size_t]
_common.th_info_init.argtypes = [POINTER(_Info)]
_common.th_info_clear.argtypes = [POINTER(_Info)]
_common.th_comment_init.argtypes = [POINTER(_Comment)]
_common.th_comment_clear.argtypes = [POINTER(_Comment)]
_ogg.ogg_stream_init.argtypes = [c_void_p, c_int]
_ogg.ogg_stream_packetin.argtypes = [c_void_p, POINTER(_Packet)]
_ogg.ogg_stream_pageout.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_stream_flush.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_stream_clear.argtypes = [c_void_p]

_STREAM_STATE_BYTES = 1 << 12  # Larger than ogg_stream_state on any platform; libogg fills it in.
_SERIAL = 0x4D57  # A fixed stream number, so that two builds give the same bytes.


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
        self._file = open(path, "wb")
        self.size = (width, height)
        info = _Info()
        _common.th_info_init(ctypes.byref(info))
        info.frame_width = info.pic_width = width
        info.frame_height = info.pic_height = height
        info.fps_numerator, info.fps_denominator = fps, 1
        info.aspect_numerator = info.aspect_denominator = 1
        info.colorspace, info.pixel_fmt = TH_CS_UNSPECIFIED, TH_PF_420
        info.quality = quality
        info.keyframe_granule_shift = 6  # Room for a keyframe at least every 64 frames.
        self._encoder = _theora.th_encode_alloc(ctypes.byref(info))
        _common.th_info_clear(ctypes.byref(info))
        if not self._encoder:
            raise RuntimeError(f"{path}: the encoder refused {width} x {height} at {fps} fps")
        # Regular keyframes let a player that falls behind skip ahead instead of decoding every frame.
        frequency = ctypes.c_uint32(keyframe_every)
        _theora.th_encode_ctl(self._encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, ctypes.byref(frequency), 4)
        self._stream = ctypes.create_string_buffer(_STREAM_STATE_BYTES)
        _ogg.ogg_stream_init(self._stream, _SERIAL)
        self._pending = None  # Frames go in one behind, so that the last one can be marked as the end.
        self._write_headers()

    def _write_headers(self) -> None:
        comment = _Comment()
        _common.th_comment_init(ctypes.byref(comment))
        packet = _Packet()
        first = True
        while _theora.th_encode_flushheader(self._encoder, ctypes.byref(comment), ctypes.byref(packet)) > 0:
            _ogg.ogg_stream_packetin(self._stream, ctypes.byref(packet))
            if first:
                self._pages(flush=True)  # The first header has a page to itself, as Ogg readers expect.
                first = False
        self._pages(flush=True)
        _common.th_comment_clear(ctypes.byref(comment))

    def _pages(self, flush: bool) -> None:
        page = _Page()
        take = _ogg.ogg_stream_flush if flush else _ogg.ogg_stream_pageout
        while take(self._stream, ctypes.byref(page)):
            self._file.write(ctypes.string_at(page.header, page.header_len))
            self._file.write(ctypes.string_at(page.body, page.body_len))

    def _encode(self, planes, last: bool) -> None:
        buffer = (_Plane * 3)()
        for slot, plane in zip(buffer, planes):
            slot.height, slot.width = plane.shape
            slot.stride = plane.shape[1]
            slot.data = plane.ctypes.data_as(POINTER(c_ubyte))
        if _theora.th_encode_ycbcr_in(self._encoder, buffer) != 0:
            raise RuntimeError("the encoder refused a frame")
        packet = _Packet()
        while _theora.th_encode_packetout(self._encoder, int(last), ctypes.byref(packet)) > 0:
            _ogg.ogg_stream_packetin(self._stream, ctypes.byref(packet))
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
        _ogg.ogg_stream_clear(self._stream)
        _theora.th_encode_free(self._encoder)
        self._file.close()

    def __enter__(self) -> "TheoraWriter":
        return self

    def __exit__(self, *failure) -> None:
        self.close()


def write_theora(path: Path, frames, width: int, height: int, fps: int = 24, quality: int = 48) -> None:
    """All the frames of a short clip at once."""
    with TheoraWriter(path, width, height, fps, quality) as writer:
        for frame in frames:
            writer.write(frame)


_common.th_decode_headerin.argtypes = [POINTER(_Info), POINTER(_Comment), POINTER(c_void_p), POINTER(_Packet)]
_common.th_decode_alloc.restype = c_void_p
_common.th_decode_alloc.argtypes = [POINTER(_Info), c_void_p]
_common.th_setup_free.argtypes = [c_void_p]
_common.th_decode_packetin.argtypes = [c_void_p, POINTER(_Packet), POINTER(c_int64)]
_common.th_decode_ycbcr_out.argtypes = [c_void_p, _Plane * 3]
_common.th_decode_free.argtypes = [c_void_p]
_ogg.ogg_sync_init.argtypes = [c_void_p]
_ogg.ogg_sync_buffer.restype = POINTER(ctypes.c_char)
_ogg.ogg_sync_buffer.argtypes = [c_void_p, c_long]
_ogg.ogg_sync_wrote.argtypes = [c_void_p, c_long]
_ogg.ogg_sync_pageout.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_sync_clear.argtypes = [c_void_p]
_ogg.ogg_page_serialno.argtypes = [POINTER(_Page)]
_ogg.ogg_stream_pagein.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_stream_packetout.argtypes = [c_void_p, POINTER(_Packet)]


def read_theora(path: Path) -> tuple[tuple[int, int, int], list[np.ndarray]]:
    """Decodes a file written by write_theora: ((width, height, fps), the luma plane of every frame)."""
    data = Path(path).read_bytes()
    sync = ctypes.create_string_buffer(_STREAM_STATE_BYTES)
    stream = ctypes.create_string_buffer(_STREAM_STATE_BYTES)
    _ogg.ogg_sync_init(sync)
    buffer = _ogg.ogg_sync_buffer(sync, len(data))
    ctypes.memmove(buffer, data, len(data))
    _ogg.ogg_sync_wrote(sync, len(data))
    info, comment, setup = _Info(), _Comment(), c_void_p()
    _common.th_info_init(byref(info))
    _common.th_comment_init(byref(comment))
    page, packet, granule = _Page(), _Packet(), c_int64()
    decoder, started, lumas = None, False, []
    try:
        while _ogg.ogg_sync_pageout(sync, byref(page)) == 1:
            if not started:
                _ogg.ogg_stream_init(stream, _ogg.ogg_page_serialno(byref(page)))
                started = True
            _ogg.ogg_stream_pagein(stream, byref(page))
            while _ogg.ogg_stream_packetout(stream, byref(packet)) == 1:
                if decoder is None:
                    result = _common.th_decode_headerin(byref(info), byref(comment), byref(setup), byref(packet))
                    if result > 0:
                        continue
                    if result < 0:
                        raise ValueError(f"{path}: not a Theora stream")
                    decoder = _common.th_decode_alloc(byref(info), setup)
                if _common.th_decode_packetin(decoder, byref(packet), byref(granule)) in (0, 1):
                    planes = (_Plane * 3)()
                    _common.th_decode_ycbcr_out(decoder, planes)
                    luma = planes[0]
                    rows = np.ctypeslib.as_array(luma.data, shape=(luma.height * luma.stride,))
                    lumas.append(rows.reshape(luma.height, luma.stride)[:, : luma.width].copy())
    finally:
        if decoder:
            _common.th_decode_free(decoder)
        if setup:
            _common.th_setup_free(setup)
        _common.th_comment_clear(byref(comment))
        if started:
            _ogg.ogg_stream_clear(stream)
        _ogg.ogg_sync_clear(sync)
    fps = info.fps_numerator // max(1, info.fps_denominator)
    return (info.pic_width, info.pic_height, fps), lumas
