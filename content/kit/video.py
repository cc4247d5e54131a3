"""Writes Ogg Theora video from RGB frames, through the system's libtheoraenc and libogg (ctypes).

Frames are (height, width, 3) uint8 arrays whose sides are multiples of 16; they become 4:2:0 Y'CbCr.
"""

from __future__ import annotations

import ctypes
from ctypes import POINTER, byref, c_char_p, c_int, c_int64, c_long, c_ubyte, c_uint32, c_void_p
from pathlib import Path

import numpy as np

_ogg = ctypes.CDLL("libogg.so.0", mode=ctypes.RTLD_GLOBAL)
_common = ctypes.CDLL("libtheoradec.so.1", mode=ctypes.RTLD_GLOBAL)  # th_info and th_comment live here.
_theora = ctypes.CDLL("libtheoraenc.so.1")

TH_PF_420 = 0
TH_CS_UNSPECIFIED = 0
TH_ENCCTL_SET_SPLEVEL = 14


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
_common.th_info_init.argtypes = [POINTER(_Info)]
_common.th_comment_init.argtypes = [POINTER(_Comment)]
_common.th_comment_clear.argtypes = [POINTER(_Comment)]
_ogg.ogg_stream_init.argtypes = [c_void_p, c_int]
_ogg.ogg_stream_packetin.argtypes = [c_void_p, POINTER(_Packet)]
_ogg.ogg_stream_pageout.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_stream_flush.argtypes = [c_void_p, POINTER(_Page)]
_ogg.ogg_stream_clear.argtypes = [c_void_p]

_STREAM_STATE_BYTES = 1 << 12  # Larger than ogg_stream_state on any platform; libogg fills it in.


def _ycbcr(frame: np.ndarray) -> tuple[np.ndarray, np.ndarray, np.ndarray]:
    """Studio-range BT.601 planes, the chroma halved both ways."""
    rgb = frame.astype(np.float64) / 255.0
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    y = 16 + 65.481 * r + 128.553 * g + 24.966 * b
    cb = 128 - 37.797 * r - 74.203 * g + 112.0 * b
    cr = 128 + 112.0 * r - 93.786 * g - 18.214 * b

    def half(plane):
        return (plane[0::2, 0::2] + plane[1::2, 0::2] + plane[0::2, 1::2] + plane[1::2, 1::2]) / 4

    return tuple(np.ascontiguousarray(np.clip(np.round(p), 0, 255).astype(np.uint8)) for p in (y, half(cb), half(cr)))


def write_theora(path: Path, frames, width: int, height: int, fps: int = 24, quality: int = 48) -> None:
    if width % 16 or height % 16:
        raise ValueError("Theora frames must be whole macroblocks: sides a multiple of 16")
    info = _Info()
    _common.th_info_init(byref(info))
    info.frame_width, info.frame_height, info.pic_width, info.pic_height = width, height, width, height
    info.fps_numerator, info.fps_denominator = fps, 1
    info.aspect_numerator, info.aspect_denominator = 1, 1
    info.colorspace, info.pixel_fmt = TH_CS_UNSPECIFIED, TH_PF_420
    info.quality, info.target_bitrate, info.keyframe_granule_shift = quality, 0, 6
    encoder = _theora.th_encode_alloc(byref(info))
    if not encoder:
        raise RuntimeError("the Theora encoder refused the stream's settings")
    stream = ctypes.create_string_buffer(_STREAM_STATE_BYTES)
    _ogg.ogg_stream_init(stream, 0x4D57)  # A fixed serial number, so the file is the same every time.
    comment = _Comment()
    _common.th_comment_init(byref(comment))
    packet, page = _Packet(), _Page()
    out = bytearray()

    def drain(flush: bool) -> None:
        step = _ogg.ogg_stream_flush if flush else _ogg.ogg_stream_pageout
        while step(stream, byref(page)) > 0:
            out.extend(ctypes.string_at(page.header, page.header_len))
            out.extend(ctypes.string_at(page.body, page.body_len))

    try:
        first = True
        while _theora.th_encode_flushheader(encoder, byref(comment), byref(packet)) > 0:
            _ogg.ogg_stream_packetin(stream, byref(packet))
            if first:  # The identification header has a page of its own.
                drain(True)
                first = False
        drain(True)
        frames = list(frames)
        for index, frame in enumerate(frames):
            planes_data = _ycbcr(frame)
            planes = (_Plane * 3)()
            for plane, data in zip(planes, planes_data):
                plane.height, plane.width = data.shape
                plane.stride = data.shape[1]
                plane.data = data.ctypes.data_as(POINTER(c_ubyte))
            if _theora.th_encode_ycbcr_in(encoder, planes) != 0:
                raise RuntimeError(f"the encoder refused frame {index}")
            last = int(index == len(frames) - 1)
            while _theora.th_encode_packetout(encoder, last, byref(packet)) > 0:
                _ogg.ogg_stream_packetin(stream, byref(packet))
                drain(False)
        drain(True)
    finally:
        _theora.th_encode_free(encoder)
        _common.th_comment_clear(byref(comment))
        _ogg.ogg_stream_clear(stream)
    Path(path).write_bytes(bytes(out))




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
