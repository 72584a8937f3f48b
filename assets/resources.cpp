// The embedded pictures and faces live in this library's resources.
