"""scripts/render-dxf loaded as a module, for the tests that look at how it
lays out and draws the sheets."""
import importlib.machinery
import importlib.util


def load_renderer(source):
    """The render-dxf script of the source tree at source (a pathlib.Path)."""
    path = str(source / "scripts" / "render-dxf")
    loader = importlib.machinery.SourceFileLoader("render_dxf", path)
    spec = importlib.util.spec_from_loader("render_dxf", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module
