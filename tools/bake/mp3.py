"""Encodes mono sound with libmp3lame."""

from array import array
from ctypes import CDLL, c_size_t, c_void_p, create_string_buffer

KILOBITS_PER_SECOND = 96
MONO = 3
QUALITY = 5
FLUSH_BYTES = 7200


def encode(samples, rate):
    """An MP3 file of samples between -1 and 1. Its header tells decoders where the sound really ends."""
    if max(map(abs, samples)) > 1:
        raise ValueError("the sound clips")
    lame = CDLL("libmp3lame.so.0")
    lame.lame_init.restype = c_void_p
    encoder = c_void_p(lame.lame_init())
    lame.lame_set_num_channels(encoder, 1)
    lame.lame_set_mode(encoder, MONO)
    lame.lame_set_in_samplerate(encoder, rate)
    lame.lame_set_out_samplerate(encoder, rate)
    lame.lame_set_brate(encoder, KILOBITS_PER_SECOND)
    lame.lame_set_quality(encoder, QUALITY)
    if lame.lame_init_params(encoder) < 0:
        raise ValueError(f"MP3 cannot be encoded at {rate} Hz")

    floats = array("f", samples)
    address = c_void_p(floats.buffer_info()[0])
    buffer = create_string_buffer(2 * len(floats) + FLUSH_BYTES)
    size = lame.lame_encode_buffer_ieee_float(encoder, address, address, len(floats), buffer, len(buffer))
    data = buffer[:size]
    size = lame.lame_encode_flush(encoder, buffer, len(buffer))
    data += buffer[:size]
    size = lame.lame_get_lametag_frame(encoder, buffer, c_size_t(len(buffer)))
    lame.lame_close(encoder)
    return buffer[:size] + data[size:]
